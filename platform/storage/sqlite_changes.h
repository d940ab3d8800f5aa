#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/storage/sqlite.h"

struct sqlite3_session;

namespace keyfall::storage {

// Records what is committed to some tables of a connection, as SQLite changesets (the session
// extension), so the commits can be shipped to replica databases.
class ChangeRecorder {
public:
    ChangeRecorder(Database& database, std::vector<std::string> tables);
    ~ChangeRecorder();
    ChangeRecorder(const ChangeRecorder&) = delete;
    ChangeRecorder& operator=(const ChangeRecorder&) = delete;

    // The changes recorded since the start or the last take; recording then starts afresh.
    Bytes takeChangeset();

private:
    void begin();

    Database& database_;
    std::vector<std::string> tables_;
    sqlite3_session* session_ = nullptr;
};

// Applies a changeset to a replica in one transaction; a row the replica already holds is replaced.
void applyChangeset(Database& replica, const Bytes& changeset);

// Copies a whole database into a file with SQLite's online backup, replacing the file atomically:
// a crash leaves the old copy or the new one, never half of one.
void backupDatabase(Database& source, const std::filesystem::path& target);

}  // namespace keyfall::storage
