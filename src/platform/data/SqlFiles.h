#pragma once

#include <array>
#include <string_view>

namespace vb {

/// What SQLite adds to a database's name to name the files that it keeps beside it: the journal, by which it rolls
/// back a change that a crash cut short, and the write-ahead log with its shared memory, which a file from elsewhere
/// may ask for.
constexpr std::array<std::string_view, 3> kSqlCompanionSuffixes = {"-journal", "-wal", "-shm"};

/// SQLite opens more than the file it is given: beside it a journal, a write-ahead log and its shared memory, and
/// whatever files a journal names as it is rolled back. Anyone may have put anything under those names, so a
/// connection opened through this file system reaches no file but its database and those beside it, and each of
/// those only when it is a plain file of its own.
///
/// Gives the name under which it is registered with SQLite, setting it up on the first call.
const char* guardedSqlFileSystem();

} // namespace vb
