#pragma once

#include <ctime>
#include <filesystem>
#include <memory>

namespace vb {

class Log;
class SqlDatabase;

/// Opens "data.db" in `documents`, so that the rest of the game only ever sees a sound, writable save with a player
/// in it. An outdated or damaged file is renamed aside and a new save, whose player id is `now`, takes its place. A
/// sound file keeps its rows: a table that has lost its key gets it back, with the first row of each id (the row that
/// the game would read); a column that another program has taken away is added back; a view or an index that stands
/// in a table's place is dropped and the table made anew. Whatever else stands under the names of SQLite's own files
/// is set aside before SQLite opens the save.
/// Throws SetupError, and leaves the file as it is, when it is locked, unreadable or cannot be written.
std::unique_ptr<SqlDatabase> openSaveFile(const std::filesystem::path& documents, std::time_t now, Log& log);

} // namespace vb
