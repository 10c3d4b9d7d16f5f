#include "internal_data/SaveFile.h"

#include "platform/DocumentsFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/data/Sql.h"

#include <fmt/format.h>

#include <algorithm>

namespace vb {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemeVersion = 1;

/// The files that SQLite keeps beside the save: the journal, by which it rolls back a change that a crash cut short,
/// and those of a write-ahead log, which a file from elsewhere may ask for.
constexpr std::string_view kCompanions[] = {"-journal", "-wal", "-shm"};

/// Before the first frame a file that a backup or a copy holds for a moment is worth waiting for.
constexpr std::chrono::milliseconds kStartUpPatience{1000};

/// The first column is the key.
struct Table {
    std::string name;
    std::vector<std::string_view> columns;

    std::string_view key() const { return columns.front().substr(0, columns.front().find(' ')); }
};

const Table kTables[] = {
    {"Joueur",
     {"id TEXT PRIMARY KEY", "audio INTEGER", "intro INTEGER", "synapses INTEGER", "synapsesDelta INTEGER",
      "uGadget1 INTEGER", "uGadget2 INTEGER", "uGadget3 INTEGER"}},
    {"VaskBimbles", {"vb_id TEXT PRIMARY KEY", "xp INTEGER", "currentAtk TEXT", "currentDef TEXT"}},
    {"Habiletes", {"hab_id TEXT PRIMARY KEY", "vb_id TEXT", "xp INTEGER"}},
    {"Levels", {"id TEXT PRIMARY KEY", "unlocked INTEGER", "best INTEGER DEFAULT 0"}},
    {"Achievements", {"id TEXT PRIMARY KEY", "unlocked INTEGER"}},
    {"BdVersion", {"id INTEGER PRIMARY KEY", "version INTEGER"}},
};

/// What a file turns out to hold, and what the console says of it.
struct Verdict {
    std::string_view message;
    bool usable;
};

constexpr Verdict kFresh{"OLD OR FRESH BD", true};
constexpr Verdict kUnversioned{kFresh.message, false};
constexpr Verdict kOutdated{"OLD DATABASE SCHEME, MUST UPDATE", false};
constexpr Verdict kDamaged{"DATABASE IS DAMAGED", false};
constexpr Verdict kUpToDate{"DATABASE IS UP TO DATE", true};

std::vector<SqlRow> columnsOf(SqlDatabase& database, const std::string& table)
{
    return database.query("SELECT name, pk FROM pragma_table_info(?)", {table});
}

/// A view has no rows to keep, and the game does not read views.
bool isAView(SqlDatabase& database, const Table& table)
{
    return !database
                .query("SELECT name FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE", {table.name})
                .empty();
}

/// Without its key, or with another, a table may hold a row many times, or refuse a row that the game writes.
bool lostItsKey(SqlDatabase& database, const Table& table)
{
    const auto present = columnsOf(database, table.name);
    return std::ranges::any_of(
        present, [&](const SqlRow& row) { return (row.integer("pk") > 0) != (row.text("name") == table.key()); });
}

/// A table that is missing altogether is simply created; one that lacks a column cannot be used.
bool lacksAColumn(SqlDatabase& database, const Table& table)
{
    const auto present = columnsOf(database, table.name);
    const auto isPresent = [&](std::string_view definition) {
        return std::ranges::any_of(present,
                                   [&](const SqlRow& row) { return definition.starts_with(row.text("name") + ' '); });
    };
    return !present.empty() && !std::ranges::all_of(table.columns, isPresent);
}

bool passesIntegrityCheck(SqlDatabase& database)
{
    return database.query("PRAGMA integrity_check(1)").at(0).text("integrity_check") == "ok";
}

Verdict checkBdVersion(SqlDatabase& database)
{
    if (database.query("SELECT name FROM sqlite_master").empty())
        return kFresh;
    if (!passesIntegrityCheck(database))
        return kDamaged;
    if (std::ranges::any_of(kTables, [&](const Table& table) { return isAView(database, table); }))
        return kDamaged;
    if (columnsOf(database, "BdVersion").empty())
        return kUnversioned;
    if (std::ranges::any_of(kTables, [&](const Table& table) { return lacksAColumn(database, table); }))
        return kDamaged;
    const auto versions = database.query("SELECT version FROM BdVersion");
    if (versions.empty())
        return kUnversioned;
    return versions.back().integer("version") < kSchemeVersion ? kOutdated : kUpToDate;
}

Verdict examine(const fs::path& file)
{
    try {
        SqlDatabase database(file, kStartUpPatience);
        return checkBdVersion(database);
    } catch (const SqlError& error) {
        if (error.meansDamage())
            return kDamaged;
        throw;
    }
}

/// SQLite opens a read-only file without complaint, and the player would learn of it only on losing a game's progress.
void checkWritable(SqlDatabase& database)
{
    const SqlTransaction neverCommitted(database);
    database.execute("DELETE FROM BdVersion");
}

std::string definitionOf(const Table& table)
{
    return fmt::format("{} ({})", table.name, fmt::join(table.columns, ", "));
}

/// Rebuilds the table with its key, keeping the first row of each id: the one that the game reads.
void restoreKey(SqlDatabase& database, const Table& table, Log& log)
{
    std::vector<std::string_view> names;
    for (const std::string_view column : table.columns)
        names.push_back(column.substr(0, column.find(' ')));
    database.execute(fmt::format("CREATE TEMP TABLE kept AS SELECT {} FROM {}", fmt::join(names, ", "), table.name));
    database.execute(fmt::format("DROP TABLE {}", table.name));
    database.execute(fmt::format("CREATE TABLE {}", definitionOf(table)));
    database.execute(fmt::format("INSERT OR IGNORE INTO {} SELECT * FROM temp.kept ORDER BY rowid", table.name));
    database.execute("DROP TABLE temp.kept");
    log.print(fmt::format("The table {} had lost its key; the first row of each {} is kept", table.name, table.key()));
}

void createWhatIsMissing(SqlDatabase& database, std::time_t now, Log& log)
{
    SqlTransaction transaction(database);
    for (const Table& table : kTables) {
        if (lostItsKey(database, table))
            restoreKey(database, table, log);
        database.execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", definitionOf(table)));
    }
    if (database.query("SELECT id FROM BdVersion").empty())
        database.execute("INSERT INTO BdVersion VALUES (1, ?)", {kSchemeVersion});
    if (database.query("SELECT id FROM Joueur").empty())
        database.execute("INSERT INTO Joueur VALUES (?, 1, 0, 0, 0, 1, 0, 0)", {std::to_string(now)});
    transaction.commit();
}

/// SQLite would wait on a FIFO there, write through a second name into a file elsewhere, or refuse the save for a
/// folder. A plain journal stays, for SQLite to roll it back.
void setAsideStrangeCompanions(const DocumentsFolder& folder, const fs::path& file)
{
    for (const std::string_view suffix : kCompanions)
        folder.setAsideUnlessPlainFile(file.filename().string() + std::string(suffix));
}

std::unique_ptr<SqlDatabase> open(const fs::path& file, std::time_t now, Log& log)
{
    fs::create_directories(file.parent_path());
    const DocumentsFolder folder(file.parent_path(), log);
    setAsideStrangeCompanions(folder, file);
    log.print("Checking BD Version");
    const Verdict verdict = examine(file);
    log.print(verdict.message);
    if (!verdict.usable)
        log.print(fmt::format("Starting a new save; the old one is kept as {}",
                              folder.setAside(file.filename().string()).string()));

    auto database = std::make_unique<SqlDatabase>(file, kStartUpPatience);
    createWhatIsMissing(*database, now, log);
    checkWritable(*database);
    database->setPatience(SqlDatabase::kWithinAFrame);
    return database;
}

} // namespace

std::unique_ptr<SqlDatabase> openSaveFile(const fs::path& documents, std::time_t now, Log& log)
{
    log.print("INTERNAL BD INIT");
    const fs::path file = documents / "data.db";
    const auto refusal = [&](std::string_view reason) {
        return SetupError(fmt::format("{}: the save cannot be opened: {}", file.string(), reason));
    };
    try {
        return open(file, now, log);
    } catch (const SqlError& error) {
        throw refusal(error.what());
    } catch (const fs::filesystem_error& error) {
        throw refusal(error.code().message());
    }
}

} // namespace vb
