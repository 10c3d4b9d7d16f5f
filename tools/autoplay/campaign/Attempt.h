#pragma once

#include "autoplay/campaign/Tactician.h"
#include "level/Level.h"

namespace vb {

/// How one try at a level went.
struct Attempt {
    Verdict verdict = Verdict::Undecided; ///< It stays so when the bot gives up.
    int seconds = 0;
    int health = 0; ///< Percent of the team's hit points, or of the runner's head start, at the lowest point.

    bool isWon() const { return verdict == Verdict::Won; }
};

/// Plays the level in view to its verdict, and takes the way out to the map. With no `spending` the bot only closes
/// popups, and makes no touch in play.
Attempt playLevel(HeadlessGame& game, std::optional<Spending> spending);

} // namespace vb
