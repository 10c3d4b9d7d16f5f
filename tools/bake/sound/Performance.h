#pragma once

#include "bake/sound/Score.h"

namespace vb::bake::sound {

/// A score played through: every voice's notes, in seconds, in the order of the score's voices.
struct Performance {
    std::vector<Notes> voices;
    double seconds = 0;
};

Performance perform(const Score& score);

} // namespace vb::bake::sound
