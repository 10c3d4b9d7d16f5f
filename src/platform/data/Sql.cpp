/*
 * Runs SQL through SQLiteCpp and hands out rows that are plain copies. Statements pass through
 * query: execute calls it and drops the rows, and SqlTransaction sends its savepoints through
 * execute. translatingErrors turns the library's exceptions into SqlError, whose code then answers
 * whether the file is damaged or busy. A transaction destroyed without a commit is rolled back.
 */
#include "platform/data/Sql.h"

#include "platform/data/SqlFiles.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>

namespace vb {
namespace {

auto translatingErrors(auto&& work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw SqlError(error.getErrorCode(), error.what());
    }
}

// The options are set before the connection is handed over, so no statement of a caller runs
// without them. If SQLite refuses one, the exception closes the database again and the constructor
// reports it as SqlError.
std::unique_ptr<SQLite::Database> openDefensively(const std::filesystem::path& file, std::chrono::milliseconds patience)
{
    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                       static_cast<int>(patience.count()), guardedSqlFileSystem());
    sqlite3* handle = database->getHandle();
    // Triggers and views would run whatever the file holds at each statement: endless rows, or a change of their own.
    for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                        {SQLITE_DBCONFIG_ENABLE_VIEW, 0}})
        if (const int result = sqlite3_db_config(handle, option, value, static_cast<int*>(nullptr));
            result != SQLITE_OK)
            throw SQLite::Exception("this SQLite cannot open files defensively", result);
    return database;
}

} // namespace

bool SqlError::meansDamage() const
{
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB;
}

bool SqlError::meansBusy() const
{
    // BUSY comes from a lock of another connection, LOCKED from a conflict within the same
    // connection or a shared cache.
    return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED;
}

bool SqlRow::IgnoringCase::operator()(const std::string& a, const std::string& b) const
{
    // Column names are matched as SQL matches them, so "Name" finds "name". Only ASCII letters are
    // folded.
    return sqlite3_stricmp(a.c_str(), b.c_str()) < 0;
}

const SqlRow::Cell& SqlRow::cell(const std::string& column) const
{
    const auto found = m_cells.find(column);
    if (found == m_cells.end())
        throw SqlError(SQLITE_ERROR, "no such column: " + column);
    return found->second;
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : m_database(translatingErrors([&] { return openDefensively(file, patience); }))
{
}

void SqlDatabase::setPatience(std::chrono::milliseconds patience)
{
    translatingErrors([&] { m_database->setBusyTimeout(static_cast<int>(patience.count())); });
}

SqlDatabase::~SqlDatabase() = default;

std::vector<SqlRow> SqlDatabase::query(const std::string& sql, std::initializer_list<SqlValue> parameters)
{
    return translatingErrors([&] {
        SQLite::Statement statement(*m_database, sql);
        // SQLite numbers parameters from 1, hence the increment before each bind.
        int position = 0;
        for (const SqlValue& parameter : parameters)
            std::visit([&](const auto& value) { statement.bind(++position, value); }, parameter);

        std::vector<SqlRow> rows;
        while (statement.executeStep()) {
            SqlRow& row = rows.emplace_back();
            for (int i = 0; i < statement.getColumnCount(); ++i) {
                const SQLite::Column cell = statement.getColumn(i);
                // Text, NULL, infinities and NaN give 0 for both numbers; the text "12" stays
                // available as text alone. The cell is copied now because a column is valid only
                // until the next step. Columns whose names differ only in case share one entry,
                // and the last one stays.
                const bool isNumber = cell.isInteger() || (cell.isFloat() && std::isfinite(cell.getDouble()));
                row.m_cells[cell.getName()] = {isNumber ? cell.getInt64() : 0, isNumber ? cell.getDouble() : 0,
                                               cell.getString()};
            }
        }
        return rows;
    });
}

int SqlDatabase::execute(const std::string& sql, std::initializer_list<SqlValue> parameters)
{
    query(sql, parameters);
    // Counts the rows of the latest INSERT, UPDATE or DELETE. Other statements leave the earlier
    // count standing.
    return m_database->getChanges();
}

bool SqlDatabase::isInTransaction() const
{
    // SQLite leaves autocommit mode while a transaction is open, whether BEGIN or a savepoint
    // opened it.
    return sqlite3_get_autocommit(m_database->getHandle()) == 0;
}

SqlTransaction::SqlTransaction(SqlDatabase& database) : m_database(database), m_isNested(database.isInTransaction())
{
    // Opens a transaction itself when there is none, which is why m_isNested is read before it.
    // Nested ones share the name, and SQLite takes the most recent, so they must end in reverse
    // order.
    m_database.execute("SAVEPOINT change");
}

SqlTransaction::~SqlTransaction()
{
    if (m_committed)
        return;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so a nested one must be
        // released too. The outermost ends the whole transaction.
        m_database.execute(m_isNested ? "ROLLBACK TO change" : "ROLLBACK");
        if (m_isNested)
            m_database.execute("RELEASE change");
    } catch (const SqlError&) {
        // After some failures, such as a full disk, SQLite has already rolled everything back.
    }
}

void SqlTransaction::commit()
{
    // Releasing the outermost savepoint commits; releasing a nested one leaves its changes to the
    // outer transaction, which may still undo them. The flag is set afterwards, so if this throws
    // the destructor still rolls back.
    m_database.execute("RELEASE change");
    m_committed = true;
}

} // namespace vb
