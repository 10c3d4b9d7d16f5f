#pragma once

#include "internal_data/descriptions/Bimbles.h"

namespace vb {

class DataAccessor;
class Log;

/// Turns the points in the save into levels and statistics, and keeps the record that each creature enters play with.
class VbDataController {
public:
    /// On a new save, grants the starter creature; on any save, opens the first level if it is not open.
    VbDataController(Bimbles bimbles, DataAccessor& dataAccessor, Log& log);

    const Bimbles& bimbles() const { return m_bimbles; }

    bool isOwned(CreatureId creature) const;
    /// Kept up to date by every change made through this class. A creature not yet owned reads as it will join.
    const VbData& VB_DATA(CreatureId creature) const { return m_slots[slotOf(creature)]; }
    /// Reads every record from the save again.
    void populateVbData();

    /// Level 0 for what is not owned.
    Progress progressOf(CreatureId creature) const;
    Progress progressOf(AbilityId ability) const;
    int getVBLevel(CreatureId creature) const { return progressOf(creature).level; }
    int findLevelAbility(AbilityId ability) const { return progressOf(ability).level; }
    bool isMastered(AbilityId attack) const { return findLevelAbility(attack) >= kMasteredLevel; }
    bool hasMasteredEveryAttack(CreatureId creature) const;

    /// Store a gain and tell how far a bar must move: the levels gained, plus the share of the way from the level
    /// reached to the next (0 at the top). Nothing when the save failed; what is not owned simply gains nothing.
    std::optional<double> updateVbXp(CreatureId creature, int gain);
    std::optional<double> updateAbilityXp(AbilityId ability, int gain);

    /// Makes an owned ability its creature's attack or defence; false when that was not stored.
    bool equip(AbilityId ability);

    /// Grants the creature that comes with `level` and names it, unless there is none or it is already owned.
    std::optional<CreatureId> getNewUnlockedVB(LevelId level);

private:
    AbilityId usableOr(std::optional<AbilityId> stored, AbilityId first) const;
    const AbilityStats& statsOf(AbilityId ability) const;
    void reload(CreatureId creature);

    Bimbles m_bimbles;
    DataAccessor& m_dataAccessor;
    std::array<VbData, kCreatures.size()> m_slots;
};

} // namespace vb
