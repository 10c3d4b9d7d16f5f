#pragma once

#include "platform/Device.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace vb {

/// How the player asked for the game to be run.
struct Options {
    /// Nothing when the command line only asked for the help or the version, which is then written to `out`.
    /// Throws SetupError when it is wrong.
    static std::optional<Options> parse(int argc, const char* const* argv, std::ostream& out);

    Device device;
    std::filesystem::path dataDirectory;
    bool fullscreen = false;
    bool developer = false;
};

} // namespace vb
