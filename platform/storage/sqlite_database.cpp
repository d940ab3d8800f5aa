#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

// Why a call failed, when the cause lies outside the file (a lock, the disk, permissions).
std::optional<StoreUnavailable::Cause> unavailableCause(int resultCode, int systemError) {
    using Cause = StoreUnavailable::Cause;
    switch (systemError) {
        case ENOSPC:
        case EDQUOT: return Cause::DiskFull;
        case EROFS: return Cause::ReadOnly;
        default: break;
    }
    switch (resultCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Cause::Locked;
        case SQLITE_READONLY: return Cause::ReadOnly;
        case SQLITE_FULL: return Cause::DiskFull;
        case SQLITE_IOERR: return Cause::IoError;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return systemError == EIO ? Cause::IoError : Cause::NoAccess;
        default: return std::nullopt;
    }
}

}  // namespace

void Database::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

Database::Database(std::filesystem::path path, Synchronous synchronous, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)) {
    // SQLite makes a new file 0644 less the umask, and its log and shared-memory files as the file
    // is: a store starts owner-only. A file that cannot be made here is SQLite's to report.
    const int created = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (created >= 0) ::close(created);
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a connection even when opening fails; it carries the error message.
    handle_.reset(opened);
    if (code != SQLITE_OK) raise(code, "open");
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, static_cast<int>(busyTimeout.count()));

    // The first statement reads the file header: a damaged file shows up here, in the constructor.
    Statement journal(*this, "PRAGMA journal_mode = WAL");
    if (!journal.step() || journal.columnText(0) != "wal") {
        throw StorageError("database " + path_.string() + ": cannot use write-ahead logging");
    }
    exec(synchronous == Synchronous::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

Database::~Database() = default;

void Database::exec(const std::string& sql) {
    int code = sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) raise(code, "run \"" + sql + "\"");
}

std::int64_t Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(handle_.get()); }

int Database::changes() const { return sqlite3_changes(handle_.get()); }

void Database::proveWritable() {
    Statement read(*this, "PRAGMA user_version");
    const std::int64_t version = read.step() ? read.columnInt64(0) : 0;
    read.reset();
    Transaction transaction(*this);
    exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}

void Database::raise(int resultCode, std::string_view doing) const {
    // The connection's message belongs to its latest failure, which may not be this one.
    bool messageFits = handle_ && sqlite3_extended_errcode(handle_.get()) == resultCode;
    std::string message = messageFits ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(resultCode);
    int primary = resultCode & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        throw DatabaseDamaged("database " + path_.string() + " is damaged (" + std::string(doing) + "): " + message);
    }
    std::string failure = "database " + path_.string() + ": cannot " + std::string(doing) + ": " + message;
    // The file's own failures only: an error of the operating system is read from the connection.
    const int systemError = handle_ && messageFits ? sqlite3_system_errno(handle_.get()) : 0;
    if (auto cause = unavailableCause(resultCode, systemError)) throw StoreUnavailable(*cause, failure);
    throw StorageError(failure);
}

}  // namespace keyfall::storage
