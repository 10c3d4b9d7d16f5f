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

/// Keeps a second copy of the game out of a folder, which it creates if need be: neither would see what the other
/// saves. The system lets go of it however the process ends.
class DirectoryLock {
public:
    /// Throws SetupError when the folder cannot be opened, or is held.
    explicit DirectoryLock(const std::filesystem::path& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    int m_descriptor;
};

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
