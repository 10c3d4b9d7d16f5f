#pragma once

#include "bake/clip/Film.h"

namespace vb::bake {

/// Plays a `fly` line for one part: the throw, the bounces and the lying still.
void fly(Film& film, size_t part, const Statement& line);

} // namespace vb::bake
