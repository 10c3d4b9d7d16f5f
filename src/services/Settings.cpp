#include "services/Settings.h"

#include "platform/DocumentsFolder.h"
#include "platform/Log.h"
#include "platform/data/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb {
namespace {

constexpr const char* kFileName = "settings.json";
/// A few addresses and keys take far less; a larger file is no settings of the game's.
constexpr std::size_t kLargestSettings = 64 << 10;

struct Field {
    std::string_view name;
    std::string& value;
    bool isAddress = false;
};

bool isWebAddress(std::string_view text)
{
    return text.starts_with("http://") || text.starts_with("https://");
}

/// Gives what is wrong with the member, if anything. A value may be a key, so none is ever quoted.
std::optional<std::string_view> assign(Settings& settings, std::string_view name, const Json& value)
{
    const Field fields[] = {
        {.name = "server", .value = settings.server, .isAddress = true},
        {.name = "social_page", .value = settings.socialPage, .isAddress = true},
        {.name = "analytics_key", .value = settings.analyticsKey},
        {.name = "audience_endpoint", .value = settings.audience.endpoint, .isAddress = true},
        {.name = "audience_account", .value = settings.audience.account},
        {.name = "audience_site", .value = settings.audience.site},
        {.name = "audience_application", .value = settings.audience.application},
        {.name = "audience_content", .value = settings.audience.content},
    };
    const Field* field = std::ranges::find(fields, name, &Field::name);
    if (field == std::end(fields))
        return "is not a setting";
    if (!value.isText())
        return "must be a text";
    if (field->isAddress && !value.text().empty() && !isWebAddress(value.text()))
        return "must begin with http:// or https://";
    field->value = value.text();
    return std::nullopt;
}

/// Throws SetupError, in one line that quotes no value, when the file cannot be used.
Settings readSettings(const DocumentsFolder& documents)
{
    const auto file = documents.path() / kFileName;
    Settings settings;
    const auto text = documents.readAsItIs(kFileName, kLargestSettings);
    if (!text)
        return settings;

    const Json json = [&] {
        try {
            return Json::parse(*text);
        } catch (const JsonError& error) {
            throw SetupError(fmt::format("{}: {}", file.string(), error.what()));
        }
    }();
    if (!json.isObject())
        throw SetupError(fmt::format("{}: must hold a JSON object", file.string()));
    for (const auto& [name, value] : json.object())
        if (const auto fault = assign(settings, name, value))
            throw SetupError(fmt::format("{}: \"{}\" {}", file.string(), name, *fault));
    return settings;
}

} // namespace

// Half of the settings would send to a server that the other half does not name.
Settings Settings::load(const DocumentsFolder& documents, Log& log)
{
    try {
        return readSettings(documents);
    } catch (const SetupError& error) {
        log.print(fmt::format("{}; the game goes on without it, and sends nothing", error.what()));
        return {};
    }
}

} // namespace vb
