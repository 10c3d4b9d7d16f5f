/*
 * Turns the command line and the environment into `Options`. Defaults are set first, the parser
 * overwrites them, and the texts for device and size are converted once parsing has succeeded. Bad
 * input leaves as a `SetupError`, whichever step finds it.
 */
#include "app/Options.h"

#include "platform/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace vb {
namespace {

constexpr int kNarrowest = 480;
constexpr int kWidest = 4096;

std::string environment(const char* name)
{
    // `getenv` gives null for an unset variable, from which a string must not be built. Unset and
    // empty thus look the same to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeLanguage()
{
    // The first non-empty name wins, so LC_ALL overrides LANG. The value is returned whole, for
    // example "fr_FR.UTF-8" and not "fr".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = environment(name); !locale.empty())
            return locale;
    return "en";
}

std::filesystem::path defaultDataDirectory()
{
    // An empty or relative path is not absolute, so it falls through to the next choice.
    if (const std::filesystem::path base = environment("XDG_DATA_HOME"); base.is_absolute())
        return base / "vaskbimbles";
    if (const std::filesystem::path home = environment("HOME"); home.is_absolute())
        return home / ".local/share/vaskbimbles";
    throw SetupError("there is no home folder to save in: give one with --data-dir");
}

/// The backgrounds cover the shapes from 4:3 to 16:9. A pixel of slack admits sizes such as 1366x768.
Size parseSize(const std::string& text)
{
    int width = 0;
    int height = 0;
    // Six digits at most keep the products below within an int. What cannot be read stays 0.
    std::sscanf(text.c_str(), "%6dx%6d", &width, &height);
    // Writing the numbers back catches whatever the scan tolerates: "1024x768abc", " 1024x768" and
    // "01024x768" all differ from "1024x768".
    if (text != fmt::format("{}x{}", width, height))
        throw SetupError(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT", text));
    if (width < kNarrowest || width > kWidest)
        throw SetupError(fmt::format("--size: the width must lie between {} and {}", kNarrowest, kWidest));
    // For 1366x768, 1366 * 9 = 12294 exceeds 768 * 16 = 12288, but 1365 * 9 = 12285 does not, so
    // the size passes. Height needs no range of its own, since the width and the shape bound it.
    if ((width + 1) * 3 < height * 4 || (width - 1) * 9 > height * 16)
        throw SetupError("--size: the shape must lie between 4:3 and 16:9");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv, std::ostream& out)
{
    Options options;
    std::string device = "tablet";
    std::optional<std::string> size;
    std::string language = localeLanguage();

    CLI::App command("The VaskBimbles: three creatures fight, outlast and outrun robots.", "vaskbimbles");
    command.set_version_flag("--version", "The VaskBimbles " VASKBIMBLES_VERSION);
    command.add_option("--device", device, "Play as on a tablet (1024x768) or a phone (1280x720)")
        ->check(CLI::IsMember({"tablet", "phone"}));
    command.add_option("--size", size, "Another screen size")->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_option("--lang", language, "en, fr or es; by default that of your locale");
    command.add_option("--data-dir", options.dataDirectory, "Where the save and the settings are kept")
        ->type_name("DIR");
    command.add_flag("--developer", options.developer, "Show the performance bar");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        command.exit(answer, out);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw SetupError(error.what());
    }

    // Replaces the whole device, so the language and the size have to be set after it.
    options.device = device == "phone" ? Device::phone() : Device::tablet();
    options.device.language = language;
    if (size)
        options.device.contentSize = parseSize(*size);
    // Looked up only when no folder was given, so that `--data-dir` works without a home folder.
    if (options.dataDirectory.empty())
        options.dataDirectory = defaultDataDirectory();
    return options;
}

} // namespace vb
