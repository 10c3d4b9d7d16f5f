#pragma once

#include <ctime>
#include <filesystem>
#include <memory>

namespace vb {

class Log;
class SqlDatabase;

/// Opens "data.db" in `documents`, so that the rest of the game only ever sees a sound, writable save with a player
/// in it. An outdated or damaged file is renamed aside and a new save, whose player id is `now`, takes its place. A
/// table that has lost its key gets it back, with the first row of each id: the row that the game would read.
/// Throws SetupError, and leaves the file as it is, when it is locked, unreadable or cannot be written.
std::unique_ptr<SqlDatabase> openSaveFile(const std::filesystem::path& documents, std::time_t now, Log& log);

} // namespace vb
