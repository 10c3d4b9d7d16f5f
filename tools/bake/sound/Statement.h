#pragma once

#include "bake/Job.h"
#include "bake/Text.h"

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

struct Range {
    double lowest, highest;
};

double readNumber(const std::string& text, Range range, const Place& place);

/// The entry of a table that has this `name`; `what` says in the error what was looked for.
template <typename Table>
auto& named(Table& table, std::string_view name, const std::string& what, const Place& place)
{
    Words known;
    for (auto& entry : table) {
        if (entry.name == name)
            return entry;
        known.emplace_back(entry.name);
    }
    throw BakeError(place, unknown(what, name, known));
}

/// A line of words and `key=value` settings. Reading takes them away, so that a misspelt one is found left over.
class Statement {
public:
    explicit Statement(const Line& line);

    const Place& place() const { return m_place; }

    /// The next plain word, which must be there.
    std::string word(const std::string& what);

    std::optional<std::string> text(const std::string& key);
    Words list(const std::string& key);
    std::optional<double> number(const std::string& key, Range range);
    std::vector<double> numbers(const std::string& key, Range range);

    /// Fails if anything has not been read.
    void finish() const;

private:
    Place m_place;
    Words m_words;
    std::map<std::string, std::string> m_settings;
};

} // namespace vb::bake::sound
