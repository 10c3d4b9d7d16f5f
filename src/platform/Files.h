#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

/// An open file of the system, closed with this object.
class Descriptor {
public:
    Descriptor() noexcept = default;
    explicit Descriptor(int descriptor) noexcept : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor();

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

/// Puts /dev/null under each of the standard descriptors that the process was started without, before anything else is
/// opened: else the first file or connection opened takes its number, and whatever is printed goes into it.
void reopenClosedStandardDescriptors() noexcept;

/// Writes all of `text`, with the system's own calls alone, which a signal handler may make. False when it cannot.
bool writeAll(int descriptor, std::string_view text) noexcept;

/// A file read whole is held in memory at once, so each reader says how large a file it can hold. Content that comes
/// with the game and is read whole at load (descriptions, text tables, clip tables) stays far below this.
constexpr std::size_t kLargestContentFile = 16 << 20;

/// The whole file, or nothing when it cannot be read, is not a plain file or holds more than `cap` bytes. Nothing is
/// allocated for what the file claims to hold, and nothing waits on a file that never ends, as a FIFO would.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t cap);

/// What is left to read from `descriptor`, under the same rules; errno tells why when it is nothing (EFBIG: too large).
std::optional<std::string> readRest(int descriptor, std::size_t cap);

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
    int m_descriptor = -1;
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
