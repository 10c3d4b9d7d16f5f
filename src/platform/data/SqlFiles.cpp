#include "platform/data/SqlFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {
namespace {

bool hasACompanionsName(std::string_view path)
{
    return std::ranges::any_of(kSqlCompanionSuffixes, [&](std::string_view suffix) { return path.ends_with(suffix); });
}

/// SQLite's own opening of a companion, which may have been planted after any look that the caller took: it would
/// wait on a FIFO forever, or write its journal through a link or a second name into a file elsewhere. Such a file is
/// refused as it is opened, and SQLite reports that it cannot open the database.
int openCompanionWarily(const char* path, int flags, int mode)
{
    if (!hasACompanionsName(path))
        return ::open(path, flags, mode);
    const int file = ::open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode);
    struct stat status {};
    if (file < 0 || (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1)) {
        if (file >= 0)
            ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    ::close(file);
    errno = EPERM;
    return -1;
}

/// The system's file system of SQLite, but for the names it lets a connection reach. A journal records the name of a
/// file that lists the journals of a change made to several databases at once, which the game never makes: rolled
/// back, it would have SQLite read that file, wherever it is, and delete it.
class Guard {
public:
    Guard() : m_system(sqlite3_vfs_find(nullptr))
    {
        if (!m_system || !m_system->xSetSystemCall ||
            m_system->xSetSystemCall(m_system, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openCompanionWarily)) !=
                SQLITE_OK)
            throw std::runtime_error("this SQLite cannot be made to open its own files warily");
        m_vfs = *m_system;
        m_vfs.pNext = nullptr;
        m_vfs.zName = kName;
        m_vfs.pAppData = this;
        m_vfs.xOpen = &open;
        m_vfs.xAccess = &access;
        m_vfs.xDelete = &remove;
        if (sqlite3_vfs_register(&m_vfs, 0) != SQLITE_OK)
            throw std::runtime_error("this SQLite cannot be given a file system");
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    static constexpr const char* kName = "vaskbimbles-guarded";

private:
    static Guard& of(sqlite3_vfs* vfs) { return *static_cast<Guard*>(vfs->pAppData); }

    bool isACompanion(std::string_view path)
    {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(kSqlCompanionSuffixes, [&](std::string_view suffix) {
            return path.ends_with(suffix) && m_databases.contains(path.substr(0, path.size() - suffix.size()));
        });
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        Guard& guard = of(vfs);
        if ((flags & SQLITE_OPEN_SUPER_JOURNAL) ||
            (name && !(flags & SQLITE_OPEN_MAIN_DB) && !guard.isACompanion(name)))
            return SQLITE_CANTOPEN;
        const int result = guard.m_system->xOpen(guard.m_system, name, file, flags, outFlags);
        if (result == SQLITE_OK && name && (flags & SQLITE_OPEN_MAIN_DB)) {
            const std::lock_guard lock(guard.m_mutex);
            guard.m_databases.emplace(name);
        }
        return result;
    }

    /// Whatever else is asked after is not there, as far as the connection can tell.
    static int access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
    {
        Guard& guard = of(vfs);
        if (guard.isACompanion(name))
            return guard.m_system->xAccess(guard.m_system, name, flags, result);
        *result = 0;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder)
    {
        Guard& guard = of(vfs);
        if (!guard.isACompanion(name))
            return SQLITE_IOERR_DELETE;
        return guard.m_system->xDelete(guard.m_system, name, syncFolder);
    }

    sqlite3_vfs* m_system;
    sqlite3_vfs m_vfs{};
    std::mutex m_mutex;
    std::set<std::string, std::less<>> m_databases; ///< The full path of every database opened.
};

} // namespace

const char* guardedSqlFileSystem()
{
    static Guard guard;
    return Guard::kName;
}

} // namespace vb
