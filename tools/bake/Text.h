#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The small pieces of text handling that every source form needs.
namespace vb::bake {

using Words = std::vector<std::string>;

inline constexpr std::string_view kBlanks = " \t\r\n";
inline constexpr std::string_view kBlanksAndCommas = " \t\r\n,";

/// The non-empty pieces of `text` between any of the separators.
Words split(std::string_view text, std::string_view separators = kBlanks);

/// The number that the whole of `text` spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// With at most four decimals and no trailing zeros.
std::string formatNumber(double number);

/// A reason such as `unknown pose "croch"; did you mean "crouch"?`.
std::string unknown(std::string_view kind, std::string_view name, const Words& known);

template <typename Map>
Words keysOf(const Map& map)
{
    Words keys;
    for (const auto& [key, value] : map)
        keys.emplace_back(key);
    return keys;
}

} // namespace vb::bake
