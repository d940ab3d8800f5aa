// The session extension's declarations are only visible with these set.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/storage/sqlite_changes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

// Recording starts here, so rows changed earlier on this connection appear in no changeset.
ChangeRecorder::ChangeRecorder(Database& database, std::vector<std::string> tables)
    : database_(database), tables_(std::move(tables)) {
    begin();
}

// SQLite wants a session deleted before its connection closes, so the database must outlive the
// recorder.
ChangeRecorder::~ChangeRecorder() { sqlite3session_delete(session_); }

// Only the listed tables are attached. SQLite also passes over a table without a declared primary
// key, since changesets identify rows by it.
void ChangeRecorder::begin() {
    int code = sqlite3session_create(database_.native(), "main", &session_);
    if (code != SQLITE_OK) database_.raise(code, "record changes");
    for (const std::string& table : tables_) {
        code = sqlite3session_attach(session_, table.c_str());
        if (code != SQLITE_OK) database_.raise(code, "record changes of " + table);
    }
}

// A changeset holds the net effect per row: a value going from 1 to 2 to 3 is taken as one update
// from 1 to 3, and a row inserted and deleted between two takes is absent. The new session makes
// the next take start from here.
Bytes ChangeRecorder::takeChangeset() {
    int size = 0;
    void* data = nullptr;
    int code = sqlite3session_changeset(session_, &size, &data);
    if (code != SQLITE_OK) database_.raise(code, "read recorded changes");
    auto* bytes = static_cast<const std::uint8_t*>(data);
    Bytes changeset(bytes, bytes + size);
    sqlite3_free(data);
    sqlite3session_delete(session_);
    session_ = nullptr;
    begin();
    return changeset;
}

void applyChangeset(Database& replica, const Bytes& changeset) {
    // SQLite accepts REPLACE for these two conflicts only. If the replica holds row 7 as "a" and
    // the changeset inserts row 7 as "b", it ends as "b"; an update or delete of a row the replica
    // lacks is skipped.
    auto replaceConflicts = [](void*, int conflict, sqlite3_changeset_iter*) {
        return conflict == SQLITE_CHANGESET_DATA || conflict == SQLITE_CHANGESET_CONFLICT ? SQLITE_CHANGESET_REPLACE
                                                                                          : SQLITE_CHANGESET_OMIT;
    };
    int code = sqlite3changeset_apply(replica.native(), static_cast<int>(changeset.size()),
                                      const_cast<std::uint8_t*>(changeset.data()), nullptr, replaceConflicts, nullptr);
    if (code != SQLITE_OK) replica.raise(code, "apply a changeset");
}

void backupDatabase(Database& source, const std::filesystem::path& target) {
    std::filesystem::path partial = temporaryBeside(target, "partial");
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    {
        // Made empty and owner-only before SQLite opens it, since SQLite would choose wider
        // permissions; it takes an empty file as a new database.
        const int created = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created >= 0) ::close(created);
        sqlite3* copy = nullptr;
        int code = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> closeCopy(copy, sqlite3_close_v2);
        if (code != SQLITE_OK)
            throw StorageError("cannot create the copy " + partial.string() + ": " + sqlite3_errstr(code));
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source.native(), "main");
        if (backup == nullptr)
            throw StorageError("cannot copy " + source.path().string() + ": " + sqlite3_errmsg(copy));
        // -1 copies all remaining pages in one step, so success is SQLITE_DONE, not SQLITE_OK.
        int stepped = sqlite3_backup_step(backup, -1);
        // Finished before either result is checked, because raise throws and the backup would stay
        // open.
        int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE) source.raise(stepped, "copy to " + partial.string());
        if (finished != SQLITE_OK) source.raise(finished, "copy to " + partial.string());
    }
    // Renamed through whole-file writing, so the final name only ever holds a complete copy.
    writeWhole(target, readWhole(partial), ownerOnly);
    std::filesystem::remove(partial, ignored);
}

}  // namespace keyfall::storage
