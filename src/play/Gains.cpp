/*
 * Passes play's questions and gains on to the creature data controller and the achievement
 * service, and builds progress bars in the caller's layer. It keeps no progress of its own, so
 * each answer comes from the controller at the time of the call.
 */
#include "play/Gains.h"

#include "interface/Kit.h"

namespace vb {

// Holds references into the kit, which must therefore outlive this object.
Gains::Gains(Kit& kit) : m_kit(kit), m_creatures(kit.data.vbDataController), m_achievements(kit.services.gameCenter) {}

const VbData& Gains::creature(CreatureId creature) const
{
    return m_creatures.VB_DATA(creature);
}

Progress Gains::progressOf(CreatureId creature) const
{
    return m_creatures.progressOf(creature);
}

Progress Gains::progressOf(AbilityId ability) const
{
    return m_creatures.progressOf(ability);
}

std::optional<double> Gains::updateVbXp(CreatureId creature, int gain)
{
    return m_creatures.updateVbXp(creature, gain);
}

std::optional<double> Gains::updateAbilityXp(AbilityId ability, int gain)
{
    return m_creatures.updateAbilityXp(ability, gain);
}

void Gains::unlockAchievement(const std::string& id)
{
    m_achievements.unlockAchievement(id);
}

ProgressBar& Gains::addBar(Group& layer, ProgressBar::Type type, std::optional<AbilityId> skill)
{
    return layer.add<ProgressBar>(m_kit, type, skill);
}

} // namespace vb
