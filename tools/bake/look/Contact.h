#pragma once

#include <filesystem>
#include <string>

namespace vb::bake {

/// A folder of pictures side by side, each with its name and size.
struct Contact {
    std::filesystem::path folder;
    std::string match; ///< Only the pictures whose path holds this.
    int cell = 220;    ///< Larger pictures are shrunk to this.
    bool isDark = false;

    void save(const std::filesystem::path& path) const;
};

} // namespace vb::bake
