#pragma once

#include <cmath>

namespace vb {

/// Products of the data's decimals miss whole numbers by a hair (1.1 × 30 is a little over 33), which must not count.
constexpr double kDecimalSlack = 1e-9;

inline double roundUp(double value)
{
    return std::ceil(value - kDecimalSlack);
}

inline double roundDown(double value)
{
    return std::floor(value + kDecimalSlack);
}

} // namespace vb
