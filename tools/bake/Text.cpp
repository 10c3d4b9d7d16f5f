/*
 * Splits text, reads and writes numbers, and words the complaint about an unknown name, with the
 * nearest known name as a suggestion where one is close enough.
 */
#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace vb::bake {
namespace {

constexpr size_t kLongestTypo = 2;
constexpr size_t kMostNamesListed = 40;

// Counts the letters to insert, delete or replace, with a single row of the usual table. row[j] is
// the distance from the letters of `a` read so far to the first j of `b`; `diagonal` saves the old
// row[j - 1] before it is lost. "croch" to "crouch" gives 1.
size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            const size_t replaced = diagonal + (letter != b[j - 1]);
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

Words split(std::string_view text, std::string_view separators)
{
    Words words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // On the last word `end` may be npos: substr then stops at the end of the text, and the
        // next search finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> parseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing text, as in "1.5x", is refused, and so are "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string formatNumber(double number)
{
    std::string text = fmt::format("{:.4f}", number);
    // The point stops the erasing, so 100 goes from "100.0000" to "100." and then "100". A tiny
    // negative such as -0.00001 leaves "-0", which becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string unknown(std::string_view kind, std::string_view name, const Words& known)
{
    std::string reason = fmt::format("unknown {} \"{}\"", kind, name);
    const auto distance = [name](const std::string& other) { return editDistance(name, other); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // Short names allow fewer typos: two for four letters or more, one for two or three, and none
    // for a single letter.
    if (nearest != known.end() && distance(*nearest) <= std::min(kLongestTypo, name.size() / 2))
        return fmt::format("{}; did you mean \"{}\"?", reason, *nearest);
    if (known.empty() || known.size() > kMostNamesListed)
        return reason;
    return fmt::format("{}; there are: {}", reason, fmt::join(known, " "));
}

} // namespace vb::bake
