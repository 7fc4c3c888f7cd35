/*
 * Wraps one SQLite connection: opening it sets up the journal, syncing and tables, Statement runs
 * a single query with bound values, and WriteTransaction groups writes. Fail turns the
 * connection's last message into the exception. The connection is opened without SQLite's own
 * mutex, so only one thread at a time may use it. Statements and transactions refer to the
 * database and must end before it does.
 */
#include "Engine/Cloud/Backend/CloudDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace varnel {
namespace {

// Another running copy may hold the write lock for a moment; waiting is better than failing.
constexpr int kBusyTimeoutMilliseconds = 5000;
constexpr auto kOpeningRetryPause = std::chrono::milliseconds(5);

// IF NOT EXISTS lets this run at every opening and again on a retry. The CHECK on slot keeps
// session to one row. Many accounts may have a null email or device_hash, since SQLite's UNIQUE
// treats nulls as distinct.
constexpr std::string_view kSchema = R"(
    CREATE TABLE IF NOT EXISTS documents (
        path TEXT PRIMARY KEY,
        parent TEXT NOT NULL,
        fields TEXT NOT NULL
    ) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS documents_by_parent ON documents (parent, path);
    CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY,
        email TEXT UNIQUE,
        password_hash TEXT,
        device_hash TEXT UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        is_anonymous INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS server_codes (
        code_hash TEXT PRIMARY KEY,
        device_hash TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS session (
        slot INTEGER PRIMARY KEY CHECK (slot = 0),
        uid TEXT NOT NULL
    );
)";

} // namespace

CloudDatabase::CloudDatabase(const std::filesystem::path& file) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(name.c_str(), &_connection, kFlags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must be closed.
        // The message is copied first because it belongs to that connection.
        const std::string message = _connection ? sqlite3_errmsg(_connection) : "out of memory";
        sqlite3_close(_connection);
        throw CloudDatabaseError(fmt::format("Cannot open {}: {}", name, message));
    }
    sqlite3_busy_timeout(_connection, kBusyTimeoutMilliseconds);
    try {
        Prepare(!file.empty());
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        sqlite3_close(_connection);
        throw;
    }
}

void CloudDatabase::Prepare(bool isFile) {
    // Two copies opening a new file at once can each hold what the other needs to go on, and then SQLite answers
    // "busy" without waiting: one of them gives way and tries again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
    for (;;) {
        try {
            if (isFile)
                Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = FULL");
            WriteTransaction schema(*this);
            Execute(kSchema);
            schema.Commit();
            return;
        } catch (const CloudDatabaseError&) {
            // The low byte is the primary result code; extended codes keep their detail in the
            // bits above it.
            const int code = sqlite3_errcode(_connection) & 0xff;
            if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || std::chrono::steady_clock::now() > deadline)
                throw;
        }
        std::this_thread::sleep_for(kOpeningRetryPause);
    }
}

CloudDatabase::~CloudDatabase() {
    sqlite3_close(_connection);
}

void CloudDatabase::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(_connection, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("SQL");
}

void CloudDatabase::Fail(std::string_view what) const {
    throw CloudDatabaseError(fmt::format("{} failed: {}", what, sqlite3_errmsg(_connection)));
}

CloudDatabase::Statement::Statement(CloudDatabase& database, std::string_view sql) : _database(database) {
    if (sqlite3_prepare_v2(database._connection, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
        SQLITE_OK)
        database.Fail("Preparing a statement");
}

CloudDatabase::Statement::~Statement() {
    sqlite3_finalize(_statement);
}

CloudDatabase::Statement& CloudDatabase::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before Step.
    if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        _database.Fail("Binding a value");
    return *this;
}

CloudDatabase::Statement& CloudDatabase::Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(_statement, index, number) != SQLITE_OK)
        _database.Fail("Binding a value");
    return *this;
}

bool CloudDatabase::Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        _database.Fail("A statement");
    return false;
}

std::string CloudDatabase::Statement::Text(int column) const {
    // Columns count from 0, unlike parameters. The text is fetched before its size because the
    // fetch may convert the value and change its length. A NULL column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
}

std::int64_t CloudDatabase::Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

CloudDatabase::WriteTransaction::WriteTransaction(CloudDatabase& database) : _database(database) {
    _database.Execute("BEGIN IMMEDIATE");
}

CloudDatabase::WriteTransaction::~WriteTransaction() {
    // Calls SQLite directly instead of Execute, because an exception leaving a destructor would
    // end the program.
    if (_isOpen)
        sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void CloudDatabase::WriteTransaction::Commit() {
    _database.Execute("COMMIT");
    // Cleared only after COMMIT succeeds, so a failed one is still rolled back.
    _isOpen = false;
}

} // namespace varnel
