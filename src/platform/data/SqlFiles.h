#pragma once

namespace vb {

/// SQLite opens more than the file it is given: beside it a journal, a write-ahead log and its shared memory, and
/// whatever files a journal names as it is rolled back. Anyone may have put anything under those names, so a
/// connection opened through this file system reaches no file but its database and those beside it, and each of
/// those only when it is a plain file of its own.
///
/// Gives the name under which it is registered with SQLite, setting it up on the first call.
const char* guardedSqlFileSystem();

} // namespace vb
