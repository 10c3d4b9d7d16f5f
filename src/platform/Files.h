#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace vb {

/// A fault in the game's surroundings (a bad data file, an unusable folder, no display) rather than in its code.
/// Its message is one line, meant for the player.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the game reads its content and where it may write.
struct Directories {
    std::filesystem::path resources;
    std::filesystem::path documents;
};

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// A fresh folder that goes, with all it holds, when this object does.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace vb
