#pragma once

#include "bake/Job.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

namespace vb::bake::sound {

/// A line of a score or a recipe, and where it stands.
struct Line {
    std::string text;
    Place place;
};

/// The lines of a file that hold anything once comments (`comment` and a space) are taken off.
std::vector<Line> readLines(const std::string& path, char comment, Sources& sources, const Place& wantedAt = {});

/// The pieces between separators, empty ones left out.
std::vector<std::string> split(std::string_view text, char separator);

struct Range {
    double lowest, highest;
};

double readNumber(const std::string& text, Range range, const Place& place);

/// The entry of a table that has this `name`; `what` says in the error what was looked for.
template <typename Table>
auto& named(Table& table, std::string_view name, const std::string& what, const Place& place)
{
    const auto found = std::ranges::find_if(table, [&](const auto& entry) { return entry.name == name; });
    if (found == std::end(table))
        throw BakeError(place, "unknown " + what + " \"" + std::string(name) + "\"");
    return *found;
}

/// A line of words and `key=value` settings. Reading takes them away, so that a misspelt one is found left over.
class Statement {
public:
    explicit Statement(const Line& line);

    const Place& place() const { return m_place; }

    /// The next plain word, which must be there.
    std::string word(const std::string& what);

    std::optional<std::string> text(const std::string& key);
    std::vector<std::string> list(const std::string& key);
    std::optional<double> number(const std::string& key, Range range);
    std::vector<double> numbers(const std::string& key, Range range);

    /// Fails if anything has not been read.
    void finish() const;

private:
    Place m_place;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_settings;
};

} // namespace vb::bake::sound
