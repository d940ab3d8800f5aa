#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace keyfall::storage {

// How far a commit goes before it returns. Both keep the database whole through any crash.
enum class Synchronous {
    // The commit is on the disk, through a power cut too: for small values that must never go back.
    Full,
    // The commit survives the program being killed; a power cut may undo the latest commits. For data
    // that can be fetched or rebuilt again, where many writes make the extra flushes costly.
    Normal,
};

// One connection to an SQLite file, created when missing, in write-ahead-log mode. Every failure is
// a StorageError with SQLite's message and the path; a damaged file is a DatabaseDamaged, one that
// cannot be used now (locked, read-only, a full disk, an input/output error) a StoreUnavailable.
class Database {
public:
    Database(std::filesystem::path path, Synchronous synchronous,
             std::chrono::milliseconds busyTimeout = std::chrono::seconds(5));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL that takes no outside values (schema, pragmas); values go through a Statement.
    void exec(const std::string& sql);
    // The row id of the latest insert on this connection.
    std::int64_t lastInsertRowId() const;
    // The rows changed by the latest insert, update or delete on this connection.
    int changes() const;
    // Commits one write that changes nothing the program reads, so that a file that cannot be
    // written now (read-only, a full disk, another program's lock) shows before work depends on it.
    void proveWritable();
    // The file this connection is open on.
    const std::filesystem::path& path() const { return path_; }
    // The SQLite connection, for what this class does not wrap (sessions, online backup).
    sqlite3* native() const { return handle_.get(); }
    // Throws the error for an SQLite call on this connection that returned `resultCode`; `doing`
    // says what was attempted ("prepare ...", "commit").
    [[noreturn]] void raise(int resultCode, std::string_view doing) const;

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> handle_;
};

// One prepared SQL statement. Parameters are bound by 1-based index, columns read by 0-based
// index, as SQLite counts them.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    // Binds SQL NULL.
    void bindNull(int index);
    // Binds a 32-bit integer.
    void bindInt(int index, int value);
    // Binds a 64-bit integer.
    void bindInt64(int index, std::int64_t value);
    // Binds a double.
    void bindDouble(int index, double value);
    // Binds a text (a copy; it may hold any bytes, NUL included).
    void bindText(int index, std::string_view value);
    // Binds a blob (a copy); an empty one stays an empty blob, not NULL.
    void bindBlob(int index, const Bytes& value);

    // Runs to the next result row: true while there is one, false when the statement is done.
    bool step();
    // True when the column of the current row is NULL.
    bool columnIsNull(int index) const;
    // The column of the current row as a 32-bit integer.
    int columnInt(int index) const;
    // The column of the current row as a 64-bit integer.
    std::int64_t columnInt64(int index) const;
    // The column of the current row as a double.
    double columnDouble(int index) const;
    // The column of the current row as text.
    std::string columnText(int index) const;
    // The column of the current row as a blob.
    Bytes columnBlob(int index) const;

    // Makes the statement ready to run again with every parameter back to NULL, so no value of an
    // earlier run leaks into the next. Also ends the read of an unfinished query.
    void reset() noexcept;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    void check(int resultCode, int index) const;

    Database* database_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// A write transaction: BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here
// rather than halfway through. Rolled back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes every change since the start permanent.
    void commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace keyfall::storage
