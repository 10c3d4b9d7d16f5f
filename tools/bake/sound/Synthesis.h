#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace vb::bake::sound {

/// All the strikes of one layer of an effect, at no particular level.
Signal synthesise(const Layer& layer);

} // namespace vb::bake::sound
