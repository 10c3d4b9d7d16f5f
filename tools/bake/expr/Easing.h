#pragma once

#include <string_view>

namespace vb::bake {

/// Shapes the way from one key to the next: 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

/// Throws std::invalid_argument for an unknown name.
Easing easingNamed(std::string_view name);

} // namespace vb::bake
