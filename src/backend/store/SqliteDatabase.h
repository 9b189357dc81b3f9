#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tl::backend {

/// One prepared statement. Values are always bound, never written into the text of the SQL.
class SqliteStatement final {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Parameters count from 1, as in SQLite.
    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, std::string_view value);
    SqliteStatement& bind(int index, std::span<const uint8_t> value);

    /// Runs to the next row; false when there is none. A failure throws `SqliteError`.
    bool step();
    /// Runs a statement that yields no rows.
    void run();

    int64_t columnInt(int index) const;
    std::string columnText(int index) const;
    Bytes columnBytes(int index) const;
    bool columnIsNull(int index) const;

private:
    sqlite3* mDatabase = nullptr;
    sqlite3_stmt* mStatement = nullptr;
};

/// What a failing statement throws; the lobby turns it into the error return of that one request.
class SqliteError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open SQLite file in write-ahead mode. Every request runs in one transaction (`SqliteTransaction`).
class SqliteDatabase final {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Opens or creates the file; false with a reason when that fails.
    bool Open(const std::filesystem::path& file, std::string& error);
    /// Runs fixed SQL text of the program itself (the schema); never text made from input.
    void ExecuteScript(const char* sql);
    SqliteStatement Prepare(std::string_view sql);
    int64_t lastInsertId() const;
    int changes() const;

private:
    sqlite3* mDatabase = nullptr;
};

/// One transaction: committed by `Commit`, rolled back when it ends without one.
class SqliteTransaction final {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& mDatabase;
    bool mDone = false;
};

}  // namespace tl::backend
