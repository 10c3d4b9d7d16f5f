#include "bake/Strings.h"

#include "bake/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vb::bake {
namespace {

using Json = nlohmann::json;

const Words kLanguages = {"en", "fr", "es"};

/// Also notes where each id stands. That is done while parsing, which would swallow an id given twice.
Json parseTexts(const std::string& path, const std::string& text, std::map<std::string, Place>& places)
{
    size_t offset = 0;
    const auto noteId = [&](int depth, Json::parse_event_t event, const Json& id) {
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

} // namespace

std::vector<Output> bakeStrings(const Words& paths, Sources& sources)
{
    std::map<std::string, Place> places;
    Json texts = Json::object();
    for (const std::string& path : paths)
        texts.update(parseTexts(path, sources.read(path), places));

    std::vector<Output> outputs;
    for (const std::string& language : kLanguages) {
        Json table = Json::object();
        for (const auto& [id, text] : texts.items()) {
            if (!text.contains(language) || !text[language].is_string())
                throw BakeError(places[id], fmt::format("\"{}\" has no text for \"{}\"", id, language));
            table[id] = text[language];
        }
        outputs.push_back({fmt::format("strings_{}.i18n", language), table.dump(0) + '\n'});
    }
    return outputs;
}

} // namespace vb::bake
