/*
 * Forwards each change to the save and triggers `synapseUpdate` with the signed amount only if the
 * save reports it stored.
 */
#include "interface/Purse.h"

#include "internal_data/DataAccessor.h"

namespace vb {

int Purse::balance() const
{
    return m_save.getSynapses();
}

bool Purse::add(int amount)
{
    return announceIf(m_save.addSynapses(amount), amount);
}

bool Purse::buy(LevelId level, int price)
{
    // Listeners get a signed change, so a price of 30 is announced as -30.
    return announceIf(m_save.buyLevel(level, price), -price);
}

bool Purse::buy(AbilityId ability, int price)
{
    return announceIf(m_save.buyAbility(ability, price), -price);
}

bool Purse::announceIf(bool isStored, int amount)
{
    if (isStored)
        synapseUpdate.trigger(amount);
    return isStored;
}

} // namespace vb
