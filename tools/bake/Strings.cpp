/*
 * Merges the text files into one JSON table for each language. bakeStrings parses the files one by
 * one into a single object, while parseTexts fills a map of places that all the files share. That
 * map exposes an id given twice, in one file or in two, and later tells where a faulty text
 * stands. Every id is checked before the first table is built.
 */
#include "bake/Strings.h"

#include "bake/Files.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace vb::bake {
namespace {

using Json = nlohmann::json;

const Words kLanguages = {"en", "fr", "es"};

/// Also notes where each id stands. That is done while parsing, which would swallow an id given twice.
Json parseTexts(const std::string& path, const std::string& text, std::map<std::string, Place>& places)
{
    // The parser's callback gets no position, so the id is searched for in the text, onwards from
    // the last hit. If it is not found as dump() spells it, the offset becomes the end of the text
    // instead of npos.
    size_t offset = 0;
    const auto noteId = [&](int depth, Json::parse_event_t event, const Json& id) {
        // Keys at depth 1 are the ids; deeper ones, such as the languages, pass unnoted. Returning
        // true keeps the value in the result.
        if (depth != 1 || event != Json::parse_event_t::key)
            return true;
        offset = std::min(text.find(id.dump(), offset + 1), text.size());
        const Place place{path, lineAt(text, offset)};
        if (const auto [first, isNew] = places.emplace(id, place); !isNew)
            throw BakeError(place,
                            fmt::format("{} is already in {}:{}", id.dump(), first->second.file, first->second.line));
        return true;
    };
    try {
        Json texts = Json::parse(text, noteId);
        if (!texts.is_object())
            throw BakeError({path, 1}, "expected an object of texts");
        return texts;
    } catch (const Json::parse_error& error) {
        throw BakeError({path, lineAt(text, error.byte)}, error.what());
    }
}

/// Every language must fill the same placeholders as English: one that is missing drops a value, and one that is
/// not English's shows as it stands.
void checkPlaceholders(const std::string& id, const Json& text, const Place& place)
{
    const auto listed = [](const std::set<std::string>& placeholders) {
        return placeholders.empty() ? "none" : fmt::format("{}", fmt::join(placeholders, " "));
    };
    // The const operator[] must not be given a missing key, so the caller has to check first that
    // the languages are there. Sets are compared, so order and repetition are free: "{0} of {1}"
    // agrees with "{1}: {0}, {0}".
    const auto english = placeholdersIn(text["en"].get<std::string>());
    for (const std::string& language : kLanguages)
        if (const auto translated = placeholdersIn(text[language].get<std::string>()); translated != english)
            throw BakeError(place, fmt::format("\"{}\" has the placeholders {} in \"{}\" but {} in \"en\"", id,
                                               listed(translated), language, listed(english)));
}

} // namespace

std::set<std::string> placeholdersIn(std::string_view text)
{
    std::set<std::string> found;
    // The search resumes just after the last opening brace, not after the closing one, so "{{0}"
    // still yields "{0}". In "{}" and "{x}" no digit follows the brace, and they are passed over.
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string_view::npos && close > open + 1 && text[close] == '}')
            found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

std::vector<Output> bakeStrings(const Words& paths, Sources& sources)
{
    std::map<std::string, Place> places;
    Json texts = Json::object();
    // update() would overwrite an id that is already there, but parseTexts has thrown by then.
    for (const std::string& path : paths)
        texts.update(parseTexts(path, sources.read(path), places));

    for (const auto& [id, text] : texts.items()) {
        for (const std::string& language : kLanguages)
            if (!text.contains(language) || !text[language].is_string())
                throw BakeError(places[id], fmt::format("\"{}\" has no text for \"{}\"", id, language));
        checkPlaceholders(id, text, places[id]);
    }

    std::vector<Output> outputs;
    for (const std::string& language : kLanguages) {
        // Json sorts its keys, so a table is in the order of the ids, whichever files they came
        // from. dump(0) puts entries on lines of their own without indentation.
        Json table = Json::object();
        for (const auto& [id, text] : texts.items())
            table[id] = text[language];
        outputs.push_back({fmt::format("strings_{}.i18n", language), table.dump(0) + '\n'});
    }
    return outputs;
}

} // namespace vb::bake
