#pragma once

#include "internal_data/FighterData.h"
#include "internal_data/LevelId.h"

#include <map>
#include <vector>

namespace vb {

class XmlNode;

/// Where a number of points stands among the levels that they buy.
struct Progress {
    int level = 0;
    double fraction = 0; ///< of the way to the next level; 0 at the top
};

/// "xml/player_characters.xml": what each creature and each ability is at every level. Levels count from 1.
class Bimbles {
public:
    /// Every creature has at least this many levels.
    static constexpr int kFewestLevels = 10;

    explicit Bimbles(const XmlNode& bimbles);

    CreatureId starter() const { return m_starter; }
    std::optional<CreatureId> unlockedBy(LevelId level) const;

    int topLevel(CreatureId creature) const;
    const Statistics& level(CreatureId creature, int number) const;
    /// The best that any creature has of each statistic at that level: the full length of the bars that compare them.
    Statistics bestAtLevel(int number) const;
    Progress progress(CreatureId creature, int xp) const;

    const AbilityStats& mastery(AbilityId ability, int number) const;
    int unlockCost(AbilityId ability) const { return mastery(ability, 1).unlock_cost; }
    Progress progress(AbilityId ability, int masteryPoints) const;

private:
    /// Levels, and the points at which each is reached.
    template <class Level>
    struct Ladder {
        std::vector<int> requirements;
        std::vector<Level> levels;
    };

    void readCreature(CreatureId creature, const XmlNode& bimble);

    CreatureId m_starter;
    std::map<LevelId, CreatureId> m_unlocks;
    std::map<CreatureId, Ladder<Statistics>> m_creatures;
    std::map<AbilityId, Ladder<AbilityStats>> m_abilities;
};

} // namespace vb
