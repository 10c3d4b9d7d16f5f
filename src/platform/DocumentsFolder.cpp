/*
 * Reads, appends, renames and removes files by name relative to a descriptor of one folder. `read`
 * and `append` go through `open`, which moves aside what is not a plain file and hands back either
 * a descriptor or an error code; `readAsItIs` has its own path, since it follows links and moves
 * nothing. A Replacement is prepared early by `replacement`, then used in the order create, write,
 * commit, or discard when the writing failed. Failures of system calls travel in errno, so it is
 * read before another call can change it.
 */
#include "platform/DocumentsFolder.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vb {
namespace {

namespace fs = std::filesystem;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// A second name would lead to the same file from elsewhere, as a link does.
bool isPlainFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

// Meant for a status that failed a plain file check: the last answer fits a regular file only
// because its link count is not 1.
std::string_view kindOf(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return "a link";
    if (S_ISFIFO(status.st_mode))
        return "a FIFO";
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    return "a file with another name";
}

// O_PATH gives a descriptor that serves only as the starting point of the calls ending in "at";
// O_DIRECTORY makes anything but a folder fail.
Descriptor openFolder(const fs::path& folder)
{
    return Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

/// A file system that cannot rename without replacing is left with a look before the leap.
bool renameWithoutReplacing(int folder, const char* from, const char* to)
{
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL is how a file system says that it does not know the flag; any other error is the real
    // answer and stays in errno for the caller.
    if (errno != EINVAL)
        return false;
    struct stat taken {};
    if (::fstatat(folder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        // Set by hand so that callers see the same error as from renameat2: `setAside` tries its
        // next number on it, and `commit` looks at what is waiting.
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, from, folder, to) == 0;
}

} // namespace

DocumentsFolder::DocumentsFolder(fs::path folder, Log& log) : m_path(std::move(folder)), m_log(log) {}

std::optional<std::string> DocumentsFolder::read(std::string_view name, std::size_t cap) const
{
    const auto refusal = [&](std::error_code error) {
        return SetupError(fmt::format("{}: cannot be read: {}", (m_path / name).string(), error.message()));
    };
    const Opening opening = open(name, O_RDONLY);
    if (opening.error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (!opening.file)
        throw refusal(opening.error);
    auto bytes = readRest(opening.file.get(), cap);
    if (!bytes)
        throw refusal(lastError());
    return bytes;
}

std::optional<std::string> DocumentsFolder::readAsItIs(std::string_view name, std::size_t cap) const
{
    const auto refusal = [&](std::string_view reason) {
        return SetupError(fmt::format("{}: cannot be read: {}", (m_path / name).string(), reason));
    };
    const Descriptor folder = openFolder(m_path);
    const std::string file(name);
    struct stat status {};
    // Looks at the name itself, without following it. A link that leads nowhere therefore counts
    // as present, and the next look, which follows it, throws instead of reporting no file.
    if (::fstatat(folder.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw refusal(lastError().message());
    }
    // Looked at before it is opened, since opening a device may be an act of its own, and again once it is open.
    const auto refuseAllButAPlainFile = [&](int looked) {
        if (looked != 0)
            throw refusal(lastError().message());
        if (!S_ISREG(status.st_mode))
            throw refusal(fmt::format("it is {}, not a plain file", kindOf(status)));
    };
    refuseAllButAPlainFile(::fstatat(folder.get(), file.c_str(), &status, 0));
    const Descriptor opened(::openat(folder.get(), file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The name may have come to mean something else since the first look, so the descriptor itself
    // is checked; -1 passes on the errno of a failed open.
    refuseAllButAPlainFile(opened ? ::fstat(opened.get(), &status) : -1);
    ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
    auto bytes = readRest(opened.get(), cap);
    if (!bytes)
        throw refusal(lastError().message());
    return bytes;
}

bool DocumentsFolder::append(std::string_view name, std::string_view text) const
{
    const Opening opening = open(name, O_WRONLY | O_APPEND | O_CREAT);
    return opening.file && writeAll(opening.file.get(), text);
}

bool DocumentsFolder::remove(std::string_view name) const
{
    const Descriptor folder = openFolder(m_path);
    // Unlinking takes away a link itself, not what it leads to, and fails on a folder. A name that
    // was already free counts as removed.
    return folder && (::unlinkat(folder.get(), std::string(name).c_str(), 0) == 0 || errno == ENOENT);
}

fs::path DocumentsFolder::setAside(std::string_view name) const
{
    const Descriptor folder = openFolder(m_path);
    // Only a taken name moves the count on: with "crash.txt.old1" there, the file becomes
    // "crash.txt.old2". Any other error, or a folder that did not open, ends in the exception.
    for (int number = 1; folder; ++number) {
        const std::string aside = fmt::format("{}.old{}", name, number);
        if (renameWithoutReplacing(folder.get(), std::string(name).c_str(), aside.c_str()))
            return m_path / aside;
        if (errno != EEXIST)
            break;
    }
    throw fs::filesystem_error("cannot be set aside", m_path / name, lastError());
}

bool DocumentsFolder::setAsideUnlessPlainFile(std::string_view name) const
{
    const Descriptor folder = openFolder(m_path);
    const std::string file(name);
    struct stat status {};
    if (::fstatat(folder.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return isPlainFile(status) || setAsideWhatIsNotAPlainFile(folder.get(), file);
}

void DocumentsFolder::refuse(std::string_view name, std::string_view why) const
{
    try {
        // `setAside` runs while the line is still being put together, so when it throws nothing
        // has been printed yet, and the handler's line is the only one.
        m_log.print(fmt::format("{}: it is set aside as {}", why, setAside(name).string()));
    } catch (const fs::filesystem_error& error) {
        m_log.print(fmt::format("{}, and cannot be set aside: {}", why, error.code().message()));
    }
}

DocumentsFolder::Replacement DocumentsFolder::replacement(std::string_view name, std::string_view beside) const
{
    Replacement replacement(m_path, name, beside);
    if (const Descriptor folder = openFolder(m_path)) {
        // Only the draft and `beside` are cleared here. What stands under the name itself is left
        // for `commit` to judge.
        setAsideWhatIsNotAPlainFile(folder.get(), replacement.m_draft);
        setAsideWhatIsNotAPlainFile(folder.get(), replacement.m_beside);
    }
    return replacement;
}

// Opened without waiting, so that a FIFO is seen for what it is, and without following a link. What stands there
// otherwise is set aside, and a file is then made in its place if `flags` asks for one.
DocumentsFolder::Opening DocumentsFolder::open(std::string_view name, int flags) const
{
    const Descriptor folder = openFolder(m_path);
    if (!folder)
        return {.error = lastError()};
    const std::string file(name);
    // Two rounds at most: the first may set something aside, and the second opens or creates the
    // file in the freed place. If the name is occupied again by then, the error is returned.
    for (bool setAside = false;; setAside = true) {
        Descriptor opened(
            ::openat(folder.get(), file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        // Taken before fstat can overwrite errno. It means something only when the open failed,
        // hence the invalid_argument below for a file that opened but was not plain.
        const std::error_code error = lastError();
        struct stat status {};
        if (opened && ::fstat(opened.get(), &status) == 0 && isPlainFile(status)) {
            ::fcntl(opened.get(), F_SETFL, ::fcntl(opened.get(), F_GETFL) & ~O_NONBLOCK);
            return {.file = std::move(opened)};
        }
        if (!opened && error == std::errc::no_such_file_or_directory)
            return {.error = error};
        if (setAside || !setAsideWhatIsNotAPlainFile(folder.get(), file))
            return {.error = opened ? std::make_error_code(std::errc::invalid_argument) : error};
        // Without O_CREAT there is nothing left to open once the name is free, so `read` sees a
        // missing file and returns nothing.
        if (!(flags & O_CREAT))
            return {.error = std::make_error_code(std::errc::no_such_file_or_directory)};
    }
}

// True only when something was really moved. A missing name, a plain file and a failed rename all
// give false, which tells `open` that another try is pointless.
bool DocumentsFolder::setAsideWhatIsNotAPlainFile(int folder, const std::string& name) const
{
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || isPlainFile(status))
        return false;
    const auto path = (m_path / name).string();
    try {
        m_log.print(fmt::format("{} is {}, not a plain file: it is set aside as {}", path, kindOf(status),
                                setAside(name).string()));
        return true;
    } catch (const fs::filesystem_error& error) {
        m_log.print(fmt::format("{} is {}, not a plain file, and cannot be set aside: {}", path, kindOf(status),
                                error.code().message()));
        return false;
    }
}

// The folder is opened and the names are built here, so that later steps need only system calls
// and no allocation: "crash.txt" is drafted as "crash.txt.part".
DocumentsFolder::Replacement::Replacement(const fs::path& folder, std::string_view name, std::string_view beside)
    : m_folder(openFolder(folder)), m_name(name), m_beside(beside), m_draft(fmt::format("{}.part", name))
{
}

int DocumentsFolder::Replacement::create() const noexcept
{
    // A draft that an earlier report left half written is only a name to free.
    discard();
    // O_EXCL refuses whatever still holds the name, a link included, so the descriptor is always
    // that of a new file. Only the owner may read it.
    return ::openat(m_folder.get(), m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool DocumentsFolder::Replacement::commit() const noexcept
{
    const int folder = m_folder.get();
    // With the name free, the draft simply takes it. The failure's errno is needed next, so no
    // call may come between.
    if (renameWithoutReplacing(folder, m_draft.c_str(), m_name.c_str()))
        return true;
    struct stat waiting {};
    // A first plain file that waits is kept, and the draft replaces `beside`. A link under the
    // name is not kept: the rename replaces the link and leaves its target alone.
    const bool kept = errno == EEXIST && ::fstatat(folder, m_name.c_str(), &waiting, AT_SYMLINK_NOFOLLOW) == 0 &&
                      isPlainFile(waiting);
    // What is not kept is replaced where it can be: not a folder, which is never emptied to make room.
    return (!kept && ::renameat(folder, m_draft.c_str(), folder, m_name.c_str()) == 0) ||
           ::renameat(folder, m_draft.c_str(), folder, m_beside.c_str()) == 0;
}

void DocumentsFolder::Replacement::discard() const noexcept
{
    ::unlinkat(m_folder.get(), m_draft.c_str(), 0);
}

} // namespace vb
