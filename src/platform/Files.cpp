#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace vb {
namespace {

constexpr std::size_t kChunk = 64 << 10;

} // namespace

Descriptor::~Descriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void reopenClosedStandardDescriptors() noexcept
{
    for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(standard, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is taken, which is this one, since those below it are open by now.
        const int opened = ::open("/dev/null", standard == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != standard && opened >= 0)
            ::close(opened);
    }
}

bool writeAll(int descriptor, std::string_view text) noexcept
{
    while (!text.empty()) {
        const auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t cap)
{
    // Opened without waiting, so that a FIFO is seen for what it is rather than waited on.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return readRest(file.get(), cap);
}

// The size that the system gives is only what the file claims, and may change as it is read: one byte more than the
// cap is asked for, which tells a file that is too large without reading it all.
std::optional<std::string> readRest(int descriptor, std::size_t cap)
{
    std::string bytes;
    while (bytes.size() <= cap) {
        const std::size_t before = bytes.size();
        bytes.resize(before + std::min(kChunk, cap + 1 - before));
        const auto got = ::read(descriptor, bytes.data() + before, bytes.size() - before);
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0)
            return bytes;
    }
    errno = EFBIG;
    return std::nullopt;
}

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    m_descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        throw SetupError(directory.string() + ": " +
                         (error ? error.message() : std::generic_category().message(errno)));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw SetupError(directory.string() + " is in use by another copy of the game");
    }
}

DirectoryLock::~DirectoryLock()
{
    close(m_descriptor);
}

TemporaryDirectory::TemporaryDirectory()
{
    std::string name = std::filesystem::temp_directory_path() / "vaskbimbles-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    m_path = name;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace vb
