#include "internal_data/SaveFile.h"

#include "platform/DocumentsFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/data/Sql.h"
#include "platform/data/SqlFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace vb {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemeVersion = 1;

/// Before the first frame a file that a backup or a copy holds for a moment is worth waiting for.
constexpr std::chrono::milliseconds kStartUpPatience{1000};

/// A column, and what each row is given when another program has taken it away: the value that the game makes
/// rows with, or what the row's other columns tell.
struct Column {
    std::string_view definition;
    std::string_view filler = {}; ///< An SQL expression; none for the key, or where the definition has a default.

    std::string_view name() const { return definition.substr(0, definition.find(' ')); }
};

/// The first column is the key.
struct Table {
    std::string name;
    std::vector<Column> columns;

    std::string_view key() const { return columns.front().name(); }
};

const Table kTables[] = {
    {"Joueur",
     {{"id TEXT PRIMARY KEY"},
      {"audio INTEGER", "1"},
      {"intro INTEGER", "0"},
      {"synapses INTEGER", "0"},
      {"synapsesDelta INTEGER", "0"},
      {"uGadget1 INTEGER", "1"},
      {"uGadget2 INTEGER", "0"},
      {"uGadget3 INTEGER", "0"}}},
    {"VaskBimbles",
     {{"vb_id TEXT PRIMARY KEY"}, {"xp INTEGER", "0"}, {"currentAtk TEXT", "'none'"}, {"currentDef TEXT", "'none'"}}},
    // An ability's id begins with its creature's.
    {"Habiletes", {{"hab_id TEXT PRIMARY KEY"}, {"vb_id TEXT", "substr(hab_id, 1, 4)"}, {"xp INTEGER", "0"}}},
    // A level has a row once the map has shown it, and most have been played.
    {"Levels", {{"id TEXT PRIMARY KEY"}, {"unlocked INTEGER", "1"}, {"best INTEGER DEFAULT 0"}}},
    {"Achievements", {{"id TEXT PRIMARY KEY"}, {"unlocked INTEGER", "1"}}},
    {"BdVersion", {{"id INTEGER PRIMARY KEY"}, {"version INTEGER"}}},
};

const Table& versionTable()
{
    return kTables[std::size(kTables) - 1];
}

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

/// Views and indexes hold no rows of their own, and the game reads neither: under a table's name, they only stand in
/// its way. Each is given by its kind and its own spelling of the name.
std::vector<SqlRow> strangersUnder(SqlDatabase& database, const Table& table)
{
    return database.query(
        "SELECT type, name FROM sqlite_master WHERE type IN ('view', 'index') AND name = ? COLLATE NOCASE",
        {table.name});
}

/// Nothing when the table is missing, or when something else stands in its place.
std::vector<SqlRow> columnsOf(SqlDatabase& database, const Table& table)
{
    if (!strangersUnder(database, table).empty())
        return {};
    return database.query("SELECT name, pk FROM pragma_table_info(?)", {table.name});
}

/// SQLite's names are the same whatever their case.
bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool holds(const std::vector<SqlRow>& present, std::string_view column)
{
    return std::ranges::any_of(present, [&](const SqlRow& row) { return sameName(row.text("name"), column); });
}

/// Without its key, or with another, a table may hold a row many times, or refuse a row that the game writes.
bool lostItsKey(SqlDatabase& database, const Table& table)
{
    const auto present = columnsOf(database, table);
    return std::ranges::any_of(
        present, [&](const SqlRow& row) { return (row.integer("pk") > 0) != sameName(row.text("name"), table.key()); });
}

/// Rows without the column that tells them apart are past repair.
bool lostItsKeyColumn(SqlDatabase& database, const Table& table)
{
    const auto present = columnsOf(database, table);
    return !present.empty() && !holds(present, table.key());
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
    if (!holds(columnsOf(database, versionTable()), "version"))
        return kUnversioned;
    const auto versions = database.query("SELECT version FROM BdVersion");
    if (versions.empty())
        return kUnversioned;
    if (versions.back().integer("version") < kSchemeVersion)
        return kOutdated;
    if (std::ranges::any_of(kTables, [&](const Table& table) { return lostItsKeyColumn(database, table); }))
        return kDamaged;
    return kUpToDate;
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
    std::vector<std::string_view> columns;
    for (const Column& column : table.columns)
        columns.push_back(column.definition);
    return fmt::format("{} ({})", table.name, fmt::join(columns, ", "));
}

/// Rebuilds the table with its key, keeping the first row of each id: the one that the game reads.
void restoreKey(SqlDatabase& database, const Table& table, Log& log)
{
    std::vector<std::string_view> names;
    for (const Column& column : table.columns)
        names.push_back(column.name());
    database.execute(fmt::format("CREATE TEMP TABLE kept AS SELECT {} FROM {}", fmt::join(names, ", "), table.name));
    database.execute(fmt::format("DROP TABLE {}", table.name));
    database.execute(fmt::format("CREATE TABLE {}", definitionOf(table)));
    database.execute(fmt::format("INSERT OR IGNORE INTO {} SELECT * FROM temp.kept ORDER BY rowid", table.name));
    database.execute("DROP TABLE temp.kept");
    log.print(fmt::format("The table {} had lost its key; the first row of each {} is kept", table.name, table.key()));
}

void dropStrangers(SqlDatabase& database, const Table& table, Log& log)
{
    for (const SqlRow& stranger : strangersUnder(database, table)) {
        database.execute(fmt::format("DROP {} \"{}\"", stranger.text("type"), stranger.text("name")));
        log.print(fmt::format("The {} {} stood in place of a table: it is dropped and the table made anew",
                              stranger.text("type"), stranger.text("name")));
    }
}

/// A column that another program has renamed or dropped; what it may have left under another name stays, for it.
void addMissingColumns(SqlDatabase& database, const Table& table, Log& log)
{
    const auto present = columnsOf(database, table);
    if (present.empty())
        return;
    for (const Column& column : table.columns) {
        if (holds(present, column.name()))
            continue;
        database.execute(fmt::format("ALTER TABLE {} ADD COLUMN {}", table.name, column.definition));
        if (!column.filler.empty())
            database.execute(fmt::format("UPDATE {} SET {} = {}", table.name, column.name(), column.filler));
        log.print(fmt::format("The table {} had lost its column {}: it is added back", table.name, column.name()));
    }
}

void createWhatIsMissing(SqlDatabase& database, std::time_t now, Log& log)
{
    SqlTransaction transaction(database);
    for (const Table& table : kTables) {
        dropStrangers(database, table, log);
        addMissingColumns(database, table, log);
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
    for (const std::string_view suffix : kSqlCompanionSuffixes)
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
