#pragma once

#include "internal_data/descriptions/Bimbles.h"

namespace vb {

class DataAccessor;
class Log;

/// Turns the points in the save into levels and statistics, and keeps the record that each creature enters play with.
class VbDataController {
public:
    /// On a new save, grants the starter creature and opens the first level.
    VbDataController(Bimbles bimbles, DataAccessor& dataAccessor, Log& log);

    const Bimbles& bimbles() const { return m_bimbles; }

    bool isOwned(CreatureId creature) const;
    /// Kept up to date by every change made through this class. A creature not yet owned reads as it will join.
    const VbData& VB_DATA(CreatureId creature) const { return m_slots[slotOf(creature)]; }
    /// Reads every record from the save again.
    void populateVbData();

    /// 0 for a creature that is not owned.
    int getVBLevel(CreatureId creature) const;
    /// The mastery level; 0 for an ability that is not owned.
    int findLevelAbility(AbilityId ability) const;

    /// Store a gain and tell how far a bar must move: the levels gained, plus the share of the way from the level
    /// reached to the next (0 at the top). A gain of 0, or one that could not be stored, gives the bar's present fill.
    double updateVbXp(CreatureId creature, int gain);
    double updateAbilityXp(AbilityId ability, int gain);

    /// Makes an owned ability its creature's attack or defence; false when that was not stored.
    bool equip(AbilityId ability);

    /// Grants the creature that comes with `level` and names it, unless there is none or it is already owned.
    std::optional<CreatureId> getNewUnlockedVB(LevelId level);

private:
    Progress progressOf(CreatureId creature) const;
    Progress progressOf(AbilityId ability) const;
    AbilityId usableOr(std::optional<AbilityId> stored, AbilityId first) const;
    const AbilityStats& statsOf(AbilityId ability) const;
    void reload(CreatureId creature);

    Bimbles m_bimbles;
    DataAccessor& m_dataAccessor;
    std::array<VbData, kCreatures.size()> m_slots;
};

} // namespace vb
