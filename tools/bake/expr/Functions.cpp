/*
 * Holds the table of functions that expressions can call, each with the number of its arguments.
 * The functions index their arguments unchecked, because callFunction() compares the count first.
 * They keep no state, so the same arguments give the same result. Unsuitable texts raise
 * std::invalid_argument, while results that are not finite are left for the expression reader to
 * reject.
 */
#include "bake/expr/Functions.h"

#include "bake/Text.h"
#include "bake/expr/Easing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace vb::bake {
namespace {

using Arguments = const std::vector<Value>&;

// `arity` is the exact count, or the least one where `takesMore` is set.
struct Function {
    size_t arity;
    Value (*call)(Arguments);
    bool takesMore = false;
};

double clampedShare(double share)
{
    return std::clamp(share, 0.0, 1.0);
}

// How far the first argument is on the way from the second to the third, from 0 to 1: span(15, 10,
// 20) is 0.5. A range may run downwards, and one without length jumps from 0 to 1 at its start.
Value span(Arguments a)
{
    const double length = a[2].number() - a[1].number();
    const double gone = a[0].number() - a[1].number();
    return length == 0 ? double(gone >= 0) : clampedShare(gone / length);
}

/// Hashes the arguments as they are spelt, so that 0.1 + 0.2 and 0.3 give the same number.
Value random(Arguments arguments)
{
    uint64_t state = 0;
    // The comma ends each argument, so that (1, 23) and (12, 3) are hashed differently.
    for (const Value& argument : arguments)
        for (const unsigned char letter : argument.text() + ',') {
            state = (state + letter + 1) * 0x9e3779b97f4a7c15;
            state ^= state >> 29;
        }
    // Keeps the upper 53 bits, as many as a double holds exactly, which gives a number from 0 up
    // to but not including 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// Counts the choices from 0 and goes round: with three of them, 4 picks the second and -1 the
// last. The arity of 2 guarantees at least one.
Value pick(Arguments a)
{
    return a[1 + static_cast<size_t>(wrap(std::floor(a[0].number()), static_cast<double>(a.size() - 1)))];
}

std::array<int, 3> parseColour(const std::string& text)
{
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 7))
        throw std::invalid_argument(fmt::format("'{}' is not a colour like '#f80' or '#ff8800'", text));
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t k) {
        // A single digit stands for a doubled one: 8 * 0x11 = 0x88. The check above leaves
        // std::stoi nothing it could reject.
        return std::stoi(text.substr(1 + k * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    };
    return {channel(0), channel(1), channel(2)};
}

// The share is clamped, so each channel stays within two digits. Halfway from '#000' to '#fff' is
// 127.5, rounded to 128, so '#808080'.
Value mix(Arguments a)
{
    const auto from = parseColour(a[0].text());
    const auto to = parseColour(a[1].text());
    std::string colour = "#";
    for (size_t k = 0; k < from.size(); ++k)
        colour += fmt::format("{:02x}", std::lround(std::lerp(from[k], to[k], clampedShare(a[2].number()))));
    return colour;
}

// Angles are in degrees. "clamp" also works with crossed limits, where the upper one wins:
// clamp(5, 8, 3) is 3.
const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](Arguments a) -> Value { return std::sin(a[0].number() * kRadiansPerDegree); }}},
    {"cos", {1, [](Arguments a) -> Value { return std::cos(a[0].number() * kRadiansPerDegree); }}},
    {"tan", {1, [](Arguments a) -> Value { return std::tan(a[0].number() * kRadiansPerDegree); }}},
    {"atan2", {2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / kRadiansPerDegree; }}},
    {"abs", {1, [](Arguments a) -> Value { return std::abs(a[0].number()); }}},
    {"sqrt", {1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }}},
    {"pow", {2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"floor", {1, [](Arguments a) -> Value { return std::floor(a[0].number()); }}},
    {"ceil", {1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }}},
    {"round", {1, [](Arguments a) -> Value { return std::round(a[0].number()); }}},
    {"fract", {1, [](Arguments a) -> Value { return wrap(a[0].number(), 1); }}},
    {"min", {2, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }, true}},
    {"max", {2, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }, true}},
    {"clamp",
     {3, [](Arguments a) -> Value { return std::min(std::max(a[0].number(), a[1].number()), a[2].number()); }}},
    {"lerp", {3, [](Arguments a) -> Value { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }}},
    {"span", {3, span}},
    {"ease", {2, [](Arguments a) -> Value { return easingNamed(a[0].text())(clampedShare(a[1].number())); }}},
    {"rand", {1, random, true}},
    {"pick", {2, pick, true}},
    {"mix", {3, mix}},
};

} // namespace

Value callFunction(std::string_view name, Arguments arguments)
{
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end())
        throw std::invalid_argument(unknown("function", name, keysOf(kFunctions)));
    const Function& function = found->second;
    if (arguments.size() < function.arity || (arguments.size() > function.arity && !function.takesMore))
        throw std::invalid_argument(fmt::format("{} takes {} arguments", name, function.arity));
    return function.call(arguments);
}

// For example, wrap(-1, 3) is -1 + 3 = 2, and wrap(5, -3) is -1. A period of 0 gives NaN.
double wrap(double number, double period)
{
    return number - period * std::floor(number / period);
}

} // namespace vb::bake
