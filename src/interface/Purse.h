#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/LevelId.h"
#include "platform/EventDispatcher.h"

namespace vb {

class DataAccessor;

/// Changes the balance of synapses and announces what the save accepted, so that no counter shows what is not there.
/// A change answers whether it was stored.
class Purse {
public:
    explicit Purse(DataAccessor& save) : m_save(save) {}

    /// A change that is already in the save: positive for a gain, negative for a spending.
    EventDispatcher<int> synapseUpdate;

    int balance() const;
    bool covers(int price) const { return balance() >= price; }

    bool add(int amount);
    bool buy(LevelId level, int price);
    bool buy(AbilityId ability, int price);

private:
    bool announceIf(bool isStored, int amount);

    DataAccessor& m_save;
};

} // namespace vb
