#pragma once

#include "bake/expr/Value.h"

#include <numbers>
#include <string_view>
#include <vector>

/// The functions that expressions can call.
namespace vb::bake {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Throws std::invalid_argument for an unknown function or unsuitable arguments.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

/// The remainder with the sign of the divisor, so that cycles run on through zero.
double wrap(double number, double period);

} // namespace vb::bake
