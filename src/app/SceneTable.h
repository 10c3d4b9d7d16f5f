#pragma once

#include "interface/Transition.h"

namespace vb {

struct Kit;

/// The one place that knows which class each scene is.
Scene& buildScene(Kit& kit, Group& parent, SceneId scene, const SceneParams& params);

} // namespace vb
