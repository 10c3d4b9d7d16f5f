#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace vb {

/// A statement that failed, with the database's own code and message.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    int code() const { return m_code; }

    /// The file's content is at fault, as opposed to its being locked, read-only or on a full disk.
    bool meansDamage() const;
    /// Another program holds the file for the moment: the same statement may well work a little later.
    bool meansBusy() const;

private:
    int m_code;
};

using SqlValue = std::variant<std::int64_t, double, std::string>;

/// One row of an answer, by column name. A value reads as whichever kind is asked for. As a number, a cell that holds
/// no finite one (NULL, text, an infinity) reads as 0; as text, NULL reads as "". Column names are the same whatever
/// their case, as in SQLite. A column that the row does not hold, as when another program has renamed it, is a
/// failure of the file like any other: it throws SqlError.
class SqlRow {
public:
    std::int64_t integer(const std::string& column) const { return cell(column).integer; }
    double number(const std::string& column) const { return cell(column).number; }
    const std::string& text(const std::string& column) const { return cell(column).text; }

private:
    friend class SqlDatabase;

    struct Cell {
        std::int64_t integer;
        double number;
        std::string text;
    };

    struct IgnoringCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    const Cell& cell(const std::string& column) const;

    std::map<std::string, Cell, IgnoringCase> m_cells;
};

/// An open SQLite file, created when missing. Values only ever go in as bound parameters; failures throw SqlError.
/// The file is outside input: its triggers never fire, its views cannot be read, what else its schema holds may use no
/// function or table that can reach beyond its rows, and nothing may write the file's internals.
class SqlDatabase {
public:
    /// How long a statement waits for a file that another program holds, before it fails. The default is far less
    /// than a frame: callers that must not lose a change try it again on a later frame.
    static constexpr std::chrono::milliseconds kWithinAFrame{10};

    explicit SqlDatabase(const std::filesystem::path& file, std::chrono::milliseconds patience = kWithinAFrame);
    ~SqlDatabase();

    void setPatience(std::chrono::milliseconds patience);

    std::vector<SqlRow> query(const std::string& sql, std::initializer_list<SqlValue> parameters = {});

    /// Returns the number of rows changed.
    int execute(const std::string& sql, std::initializer_list<SqlValue> parameters = {});

    bool isInTransaction() const;

private:
    std::unique_ptr<SQLite::Database> m_database;
};

/// Makes the statements run during its life one change: all of them after `commit`, else none. Transactions may nest.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& database);
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    void commit();

private:
    SqlDatabase& m_database;
    bool m_isNested;
    bool m_committed = false;
};

} // namespace vb
