/*
 * Reads the words of a statement: picks out options, turns text into numbers, points and frames,
 * and reports errors at the line's place. isOption() settles for the option methods what counts as
 * NAME=VALUE, and cut() does the splitting. Frames are written from 1 and become indices from 0 in
 * frames(), which builds on range(). A statement needs at least one word before keyword() may be
 * called.
 */
#include "bake/clip/Statement.h"

#include "bake/expr/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace vb::bake {
namespace {

// The first `=` must come before any opening brace and after at least one character: `x={a=b}` is
// an option, `{a=b}` and `=1` are not.
bool isOption(const std::string& word)
{
    const size_t sign = word.find_first_of("={");
    return sign != word.npos && sign > 0 && word[sign] == '=';
}

std::optional<int> parseCount(const std::string& text)
{
    // Five digits keep stoi() within an int and a range within 100000 values.
    constexpr size_t kMostDigits = 5;
    if (text.empty() || text.size() > kMostDigits || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    return std::stoi(text);
}

} // namespace

void Statement::fail(const std::string& reason) const
{
    throw BakeError(place, reason);
}

const std::string& Statement::word(size_t index, std::string_view what) const
{
    if (index >= words.size())
        fail(fmt::format("expected {} after \"{}\"", what, words.back()));
    return words[index];
}

Words Statement::plainWords(size_t first) const
{
    Words plain;
    for (size_t k = first; k < words.size(); ++k)
        if (!isOption(words[k]))
            plain.push_back(words[k]);
    return plain;
}

// The first match counts when a name is repeated. `x=` gives an empty value, not nothing.
std::optional<std::string> Statement::option(std::string_view name) const
{
    for (const std::string& word : words)
        if (auto [key, value] = cut(word, '='); isOption(word) && key == name)
            return value;
    return std::nullopt;
}

std::string Statement::requireOption(std::string_view name) const
{
    const auto value = option(name);
    if (!value)
        fail(fmt::format("\"{}\" needs {}=", keyword(), name));
    return *value;
}

// Unlike point(), this does not multiply by `unit`.
double Statement::numberOption(std::string_view name, double fallback) const
{
    const auto value = option(name);
    return value ? number(*value) : fallback;
}

void Statement::allowOptions(std::string_view names) const
{
    const Words allowed = split(names);
    for (const std::string& word : words)
        if (const std::string name = cut(word, '=').first; isOption(word) && !std::ranges::count(allowed, name))
            fail(unknown("option", name, allowed));
}

double Statement::number(std::string_view text) const
{
    return toNumber(text, place);
}

std::pair<double, double> Statement::point(std::string_view text) const
{
    const Words pair = split(text, ",");
    if (pair.size() != 2)
        fail(fmt::format("expected X,Y, not \"{}\"", text));
    return {number(pair[0]) * unit, number(pair[1]) * unit};
}

// Cuts off the stride, then parts the ends: `2-36/2` gives 2, 36 and 2. `9-3/4` counts down to 9
// and 5; the far end is left out when the stride misses it.
std::optional<std::vector<int>> Statement::range(std::string_view text)
{
    const auto [ends, stride] = cut(text, '/');
    const auto [from, to] = cut(ends, '-');
    const auto first = parseCount(from);
    const auto last = from == ends ? first : parseCount(to);
    const auto step = stride.empty() ? 1 : parseCount(stride);
    // A stride of 0 would keep the loop below from ending.
    if (!first || !last || step.value_or(0) == 0)
        return std::nullopt;
    std::vector<int> values;
    for (int gone = 0; gone <= std::abs(*last - *first); gone += *step)
        values.push_back(*last < *first ? *first - gone : *first + gone);
    return values;
}

// Order and repeats stay as written.
Frames Statement::frames(const Words& ranges, size_t count) const
{
    Frames indices(ranges.empty() ? count : 0);
    std::iota(indices.begin(), indices.end(), 0);
    for (const std::string& list : ranges)
        for (const std::string& text : split(list, ",")) {
            const auto numbers = range(text);
            if (!numbers)
                fail(fmt::format("expected frames such as 7, 3-9 or 2-36/2, not \"{}\"", text));
            for (const size_t number : *numbers) {
                // 0 must be refused before the subtraction, where it would wrap to a huge index.
                if (number < 1 || number > count)
                    fail(fmt::format("there is no frame {}: the clip has frames 1 to {}", number, count));
                indices.push_back(number - 1);
            }
        }
    if (indices.empty())
        fail("expected frames");
    return indices;
}

// A range that holds one frame, such as `3-3`, passes too.
size_t Statement::frame(const std::string& text, size_t count) const
{
    const Frames indices = frames({text}, count);
    if (indices.size() != 1)
        fail(fmt::format("expected one frame, not \"{}\"", text));
    return indices.front();
}

std::pair<std::string, std::string> cut(std::string_view text, char separator)
{
    const size_t at = text.find(separator);
    // Without the test, npos + 1 would wrap to 0 and return the whole text again.
    return {std::string(text.substr(0, at)), at == text.npos ? "" : std::string(text.substr(at + 1))};
}

} // namespace vb::bake
