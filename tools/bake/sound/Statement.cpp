/*
 * Turns text files into lines that remember where they stood, and takes such a line apart into
 * words and settings. A Statement sorts its line once, when built; its readers then remove what
 * they return, so finish() belongs after the last of them. Errors are thrown as BakeError with the
 * line's place.
 */
#include "bake/sound/Statement.h"

#include <fmt/core.h>

#include <sstream>

namespace vb::bake::sound {

std::vector<Line> readLines(const std::string& path, char comment, Sources& sources, const Place& wantedAt)
{
    std::istringstream file(sources.read(path, wantedAt));
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        // Counted before blank lines are dropped, so places match the file.
        ++number;
        // The comment sign counts only with a space after it; directly before other text it stays
        // part of the line.
        text = text.substr(0, text.find(std::string{comment, ' '}));
        // On a blank line the search gives npos, and adding 1 wraps it to 0, which erases
        // everything.
        text.erase(text.find_last_not_of(kBlanks) + 1);
        if (const std::size_t first = text.find_first_not_of(kBlanks); first != std::string::npos)
            lines.push_back({text.substr(first), {path, number}});
    }
    return lines;
}

double readNumber(const std::string& text, Range range, const Place& place)
{
    const std::optional<double> value = parseNumber(text);
    // Asked as "not inside the range" so that a NaN, which fails both comparisons, is refused too.
    if (!value || !(*value >= range.lowest && *value <= range.highest))
        throw BakeError(place, fmt::format("\"{}\" is not a number from {} to {}", text, range.lowest, range.highest));
    return *value;
}

Statement::Statement(const Line& line) : m_place(line.place)
{
    for (const std::string& word : split(line.text)) {
        const std::size_t equals = word.find('=');
        // Splits at the first sign only: "a=b=c" sets a to "b=c".
        if (equals == std::string::npos)
            m_words.push_back(word);
        else if (!m_settings.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            throw BakeError(m_place, fmt::format("\"{}\" is set twice", word.substr(0, equals)));
    }
}

std::string Statement::word(const std::string& what)
{
    if (m_words.empty())
        throw BakeError(m_place, what + " is missing");
    std::string first = m_words.front();
    m_words.erase(m_words.begin());
    return first;
}

std::optional<std::string> Statement::text(const std::string& key)
{
    // Extracting removes the setting, so asking for the same key again finds nothing.
    const auto setting = m_settings.extract(key);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
}

Words Statement::list(const std::string& key)
{
    return split(text(key).value_or(""), ",");
}

std::optional<double> Statement::number(const std::string& key, Range range)
{
    const auto value = text(key);
    return value ? std::optional(readNumber(*value, range, m_place)) : std::nullopt;
}

std::vector<double> Statement::numbers(const std::string& key, Range range)
{
    std::vector<double> values;
    for (const std::string& value : list(key))
        values.push_back(readNumber(value, range, m_place));
    return values;
}

void Statement::finish() const
{
    // A leftover word is reported before a leftover setting, and of several settings the first in
    // key order.
    if (!m_words.empty() || !m_settings.empty())
        throw BakeError(m_place, fmt::format("\"{}\" means nothing here",
                                             m_words.empty() ? m_settings.begin()->first : m_words.front()));
}

} // namespace vb::bake::sound
