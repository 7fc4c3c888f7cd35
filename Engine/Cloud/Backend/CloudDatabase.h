#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace varnel {

class CloudDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The local stand-in's data: one SQLite file that several connections, in this process or in another running copy
/// of the game, share safely. A commit is on disk when it returns. Every call blocks and throws CloudDatabaseError;
/// the services make them on their worker thread only. Values go in as bound parameters, never as SQL text.
class CloudDatabase {
public:
    /// An empty path keeps the data in memory for this connection alone. Creates the tables when missing.
    explicit CloudDatabase(const std::filesystem::path& file);
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    /// One statement with its parameters bound from 1 up.
    class Statement {
    public:
        Statement(CloudDatabase& database, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, std::int64_t number);
        /// True while there is a row to read.
        bool Step();
        [[nodiscard]] std::string Text(int column) const;
        [[nodiscard]] std::int64_t Integer(int column) const;

    private:
        CloudDatabase& _database;
        sqlite3_stmt* _statement = nullptr;
    };

    /// Takes the write lock at once (waiting for other connections up to the busy time-out), so that what it reads
    /// stays as read until it commits. Rolls back unless committed.
    class WriteTransaction {
    public:
        explicit WriteTransaction(CloudDatabase& database);
        ~WriteTransaction();
        WriteTransaction(const WriteTransaction&) = delete;
        WriteTransaction& operator=(const WriteTransaction&) = delete;

        void Commit();

    private:
        CloudDatabase& _database;
        bool _isOpen = true;
    };

    void Execute(std::string_view sql);

private:
    /// The journal, the syncing and the tables, whatever another copy opening the file does meanwhile.
    void Prepare(bool isFile);
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* _connection = nullptr;
};

} // namespace varnel
