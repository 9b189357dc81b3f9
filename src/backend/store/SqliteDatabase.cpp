/*
 * Wraps an SQLite connection, its prepared statements and its transactions in objects that release
 * them on destruction. A statement is prepared by the database, given its values, then stepped,
 * with its columns read between steps. Failures become `SqliteError`, except that `Open` returns
 * its reason as text. A transaction belongs to the connection, so it covers whatever statements
 * run on that `SqliteDatabase` while it lasts.
 */
#include "backend/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include <fmt/format.h>

#include "base/Log.h"

namespace tl::backend {
namespace {

// A writer waits this long for another connection's lock before its statement fails.
constexpr int BUSY_TIMEOUT_MS = 5000;

// The message describes the connection's latest failed call, so this has to run before another
// call on it. The connection is null in a statement that was default-constructed or moved from.
[[noreturn]] void ThrowSqliteFault(sqlite3* database, std::string_view what) {
    throw SqliteError(fmt::format("{}: {}", what, database ? sqlite3_errmsg(database) : "no database"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : mDatabase(database) {
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &mStatement, nullptr) != SQLITE_OK) {
        ThrowSqliteFault(database, "a statement does not prepare");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(mStatement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : mDatabase(std::exchange(other.mDatabase, nullptr)), mStatement(std::exchange(other.mStatement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released before its pointer is overwritten, or it would
        // leak; finalizing null does nothing.
        sqlite3_finalize(mStatement);
        mDatabase = std::exchange(other.mDatabase, nullptr);
        mStatement = std::exchange(other.mStatement, nullptr);
    }
    return *this;
}

// Values have to be bound before the first `step`: SQLite refuses to bind to a statement that has
// been stepped and not reset, and this class offers no reset.
SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(mStatement, index, value) != SQLITE_OK) {
        ThrowSqliteFault(mDatabase, "a number does not bind");
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view value) {
    // `SQLITE_TRANSIENT` makes SQLite copy the bytes at once, so the caller's buffer may go away
    // before the statement runs.
    if (sqlite3_bind_text64(mStatement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        ThrowSqliteFault(mDatabase, "a text does not bind");
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::span<const uint8_t> value) {
    // An empty blob is still a blob, not null: the pointer must not be null for that.
    static const uint8_t NOTHING = 0;
    const void* data = value.empty() ? &NOTHING : value.data();
    if (sqlite3_bind_blob64(mStatement, index, data, value.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        ThrowSqliteFault(mDatabase, "bytes do not bind");
    }
    return *this;
}

// A lock that outlasts the busy timeout also ends up in the throw, as any result other than a row
// or the end does.
bool SqliteStatement::step() {
    const int result = sqlite3_step(mStatement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    ThrowSqliteFault(mDatabase, "a statement fails");
}

void SqliteStatement::run() {
    while (step()) {
    }
}

int64_t SqliteStatement::columnInt(int index) const {
    return sqlite3_column_int64(mStatement, index);
}

std::string SqliteStatement::columnText(int index) const {
    // The text is fetched before its size, because fetching may convert the value and the size is
    // that of the converted form. Using the size keeps text with embedded zero bytes whole.
    const unsigned char* text = sqlite3_column_text(mStatement, index);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(mStatement, index)))
                : std::string();
}

// Null and an empty blob both come out as empty bytes; `columnIsNull` tells them apart.
Bytes SqliteStatement::columnBytes(int index) const {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(mStatement, index));
    const int size = sqlite3_column_bytes(mStatement, index);
    return data && size > 0 ? Bytes(data, data + size) : Bytes();
}

// Ask this before reading the column in another form, as SQLite leaves the type undefined after a
// conversion.
bool SqliteStatement::columnIsNull(int index) const {
    return sqlite3_column_type(mStatement, index) == SQLITE_NULL;
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close_v2(mDatabase);
}

bool SqliteDatabase::Open(const std::filesystem::path& file, std::string& error) {
    if (sqlite3_open_v2(file.c_str(), &mDatabase, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", file.string(), mDatabase ? sqlite3_errmsg(mDatabase) : "no memory");
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // too, after its message has been read.
        sqlite3_close_v2(mDatabase);
        mDatabase = nullptr;
        return false;
    }
    sqlite3_busy_timeout(mDatabase, BUSY_TIMEOUT_MS);
    try {
        // A reply leaves only after its commit is on disk, so that a killed process loses nothing it confirmed.
        ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
    } catch (const SqliteError& fault) {
        error = fault.what();
        return false;
    }
    return true;
}

void SqliteDatabase::ExecuteScript(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(mDatabase, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's own allocation, so it is copied and freed before the throw.
        std::string text = message ? message : "unknown";
        sqlite3_free(message);
        throw SqliteError("a script fails: " + text);
    }
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    return SqliteStatement(mDatabase, sql);
}

int64_t SqliteDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(mDatabase);
}

// Counts the rows of the latest completed INSERT, UPDATE or DELETE on the connection, so read it
// before running another.
int SqliteDatabase::changes() const {
    return sqlite3_changes(mDatabase);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : mDatabase(database) {
    // `IMMEDIATE` takes the write lock at the start, so waiting for another writer happens here
    // and not halfway through. If this throws, the destructor does not run and no rollback is
    // tried.
    mDatabase.ExecuteScript("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!mDone) {
        // An exception must not leave a destructor, so a failed rollback is only logged.
        try {
            mDatabase.ExecuteScript("ROLLBACK");
        } catch (const SqliteError& fault) {
            LogError("a rollback fails: {}", fault.what());
        }
    }
}

void SqliteTransaction::Commit() {
    mDatabase.ExecuteScript("COMMIT");
    // Set only once the commit has succeeded; if it throws, the destructor still rolls back.
    mDone = true;
}

}  // namespace tl::backend
