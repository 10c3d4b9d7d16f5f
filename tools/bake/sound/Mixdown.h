#pragma once

#include "bake/sound/Signal.h"

namespace vb::bake::sound {

struct Recipe;
struct Score;

/// A piece in stereo, its voices balanced by how loud they measure, at the loudness that all the music shares.
Recording mixDown(const Score& score);

/// An effect in mono, at the loudness that its recipe asks for.
Recording mixDown(const Recipe& recipe);

} // namespace vb::bake::sound
