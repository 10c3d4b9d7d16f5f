/*
 * Holds the table of easing curves and looks them up by name. Each is a plain function without
 * state, and the "out" forms of the powers and of "inBack" are their "in" forms turned round by
 * reversed().
 */
#include "bake/expr/Easing.h"

#include "bake/Text.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace vb::bake {
namespace {

double square(double t)
{
    return t * t;
}

double cube(double t)
{
    return t * t * t;
}

// Dips below 0 before it rises: 0.5 gives 0.25 * (0.5 - 0.85) = -0.0875.
double backUp(double t)
{
    constexpr double kOvershoot = 1.7;
    return t * t * (t + kOvershoot * (t - 1));
}

/// A fall that takes one unit of time, then three hops, each half as long as the one before.
double bounce(double t)
{
    constexpr double kDuration = 2.75;
    // Starts at the top of a hop of length 2, hence the 1. The whole takes 1 + 1 + 0.5 + 0.25 =
    // 2.75.
    double time = t * kDuration + 1;
    double hop = 2;
    for (; time > hop && hop > 0.25; hop /= 2)
        time -= hop;
    return 1 - time * (hop - time);
}

double spring(double t)
{
    constexpr double kSwings = 3;
    return 1 - std::pow(1 - t, 5) * std::cos(2 * std::numbers::pi * kSwings * t);
}

// Runs the curve backwards from its end: reversed<square>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <Easing ease>
double reversed(double t)
{
    return 1 - ease(1 - t);
}

const std::map<std::string_view, Easing> kEasings = {
    {"linear", [](double t) { return t; }},
    {"step", [](double t) { return std::floor(t); }},
    {"in", square},
    {"out", reversed<square>},
    {"inOut", [](double t) { return (1 - std::cos(std::numbers::pi * t)) / 2; }},
    {"inCubic", cube},
    {"outCubic", reversed<cube>},
    {"inBack", backUp},
    {"outBack", reversed<backUp>},
    {"outBounce", bounce},
    {"outElastic", spring},
};

} // namespace

Easing easingNamed(std::string_view name)
{
    const auto found = kEasings.find(name);
    if (found == kEasings.end())
        throw std::invalid_argument(unknown("easing", name, keysOf(kEasings)));
    return found->second;
}

} // namespace vb::bake
