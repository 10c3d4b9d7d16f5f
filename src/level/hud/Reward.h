#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/LevelId.h"

#include <vector>

namespace vb {

struct Kit;

/// What a won level is worth, and who took part.
struct Victory {
    struct Fighter {
        CreatureId id = CreatureId::Crunch;
        bool alive = true;
    };

    int gears = 1;
    int xp = 0;          ///< For each creature, up or down.
    int masteryGain = 0; ///< For each creature's equipped attack.
    int synapses = 0;
    std::vector<Fighter> creatures;
};

/// What the save has been given for a victory: all that the end-of-level popup needs to play it back.
struct Reward {
    /// How a progress bar moves.
    struct Gain {
        int level = 1;
        double start = 0;
        double end = 0;
    };

    struct Share {
        AbilityId attack; ///< Equipped; it also tells whose share this is.
        bool alive = true;
        Gain xp;
        Gain mastery;
    };

    int gears = 1;
    int xp = 0;
    int synapses = 0; ///< In the balance, but not announced yet.
    std::vector<Share> shares;
};

/// Raises the achievements that the levels of the creatures in the save have earned.
void checkLevelAchievements(Kit& kit);

/// Stores the result, the levels that it opens, the experience, the mastery and the synapses in one change, and raises
/// the achievements that they bring. It is called at the moment of the win, so that closing the game before the popup
/// has had its say loses nothing. When the save fails, the reward is empty.
Reward grantReward(Kit& kit, LevelId level, const Victory& victory);

} // namespace vb
