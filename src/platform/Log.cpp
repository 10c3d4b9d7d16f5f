/*
 * Prints lines to the console for one log, and for the other records missing assets and searches
 * the lines it has kept.
 */
#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace vb {

void ConsoleLog::print(std::string_view line)
{
    // Unlike fmt::print, this does not throw when the console has gone away.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Shows the line at once, even where standard output is a pipe or file and would be buffered.
    std::fflush(stdout);
}

void RecordingLog::missing(AssetKind kind, std::string_view name)
{
    // Indexed by AssetKind, so the names must keep the enum's order; at() throws for a value past
    // the end.
    constexpr std::array kKindNames{"picture", "text", "sound", "clip"};
    std::string asset = fmt::format("{} {}", kKindNames.at(static_cast<std::size_t>(kind)), name);
    // A picture that throws here is not added to missingAssets.
    if (kind == AssetKind::Picture && failsOnMissingPicture)
        throw std::runtime_error("missing " + asset);
    if (std::ranges::find(missingAssets, asset) == missingAssets.end())
        missingAssets.push_back(std::move(asset));
}

bool RecordingLog::said(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

long RecordingLog::timesSaid(std::string_view start) const
{
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); });
}

} // namespace vb
