#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/LevelId.h"
#include "level/SavePatience.h"
#include "platform/EventDispatcher.h"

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

    bool isStored = false; ///< Else it keeps nothing: no experience, no mastery, no synapses.
    int gears = 1;
    int xp = 0;
    int synapses = 0; ///< In the balance, but not announced yet.
    std::vector<Share> shares;
};

/// Raises the achievements that the levels of the creatures in the save have earned.
void checkLevelAchievements(Kit& kit);

/// A victory on its way into the save: the result, the levels that it opens, the experience, the mastery and the
/// synapses in one change, then the achievements that they bring. It is made at the moment of the win, so that closing
/// the game before the popup has had its say loses nothing. Another program may hold the file for a moment (a backup,
/// a copy): the claim then tries again on later frames, never holding one up. When the save fails, or is still held
/// after kPatienceMs, the reward keeps nothing.
class RewardClaim : public Owner {
public:
    static constexpr double kPatienceMs = SavePatience::kPatienceMs;

    RewardClaim(Kit& kit, LevelId level, Victory victory);

    /// Nothing while the save is still being waited for.
    const std::optional<Reward>& reward() const { return m_reward; }
    /// Calls `then` with the reward once it is settled: at once when it is.
    void whenSettled(const Owner& owner, std::function<void(const Reward&)> then);

private:
    void settle();

    Kit& m_kit;
    const LevelId m_level;
    const Victory m_victory;
    const Reward m_unstored; ///< What the popup shows of it when the save fails.
    Reward m_attempted;      ///< As the last attempt left it.
    std::optional<Reward> m_reward;
    EventDispatcher<const Reward&> m_settled;
    SavePatience m_patience; ///< Last: its first attempt is made as it is made.
};

} // namespace vb
