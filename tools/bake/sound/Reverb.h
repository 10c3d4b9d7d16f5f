#pragma once

#include "bake/sound/Signal.h"

namespace vb::bake::sound {

/// What a room that rings for `seconds` gives back of `dry`, left and right, about as loud as it went in.
Recording reverberate(const Signal& dry, double seconds);

} // namespace vb::bake::sound
