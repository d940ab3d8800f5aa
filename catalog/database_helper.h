#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "catalog/song_info.h"
#include "catalog/storehouse.h"

namespace keyfall::engine {
class Log;
}
namespace keyfall::storage {
class Database;
}

namespace keyfall::catalog {

// The song store: one record per catalog song in the table "SongInfo" of database number 1 in the
// data folder. Every operation opens the database, works and closes it again; a failure is an
// error to the caller. Records read are always new objects.
class DatabaseHelper {
public:
    // Sets where the process-wide store lives; called once at start-up, before getInstance.
    static void configure(std::filesystem::path dataFolder, engine::Log& log);
    // The process-wide store.
    static DatabaseHelper& getInstance();

    DatabaseHelper(std::filesystem::path dataFolder, engine::Log& log);

    // Inserts each record in its own transaction, giving it the next id of the sequence.
    void insertListSongs(const std::vector<SongInfoRef>& songs);
    // All records, by ascending id.
    std::vector<SongInfoRef> getAllSongs() const;
    // The unlocked records, by ascending id.
    std::vector<SongInfoRef> getUnlockSongs() const;
    // The record with that id, or null.
    SongInfoRef getSongAt(std::int64_t songId) const;
    // Stores every field of the record under its id; an id that is not stored changes nothing.
    void updateSongInfo(const SongInfo& song);
    void updateNumberStars(const SongInfo& song) { updateSongInfo(song); }
    // Stores every field of each record under its id, all in one transaction.
    void updateListSongs(const std::vector<SongInfoRef>& songs);
    // Deletes the records with ids 0 to 26999.
    void deleteAllSongData();

    // At start-up: a database file that is damaged, empty, missing, not of our shape or holding less
    // of the player than the good copy is kept aside under a new name and replaced by the good copy;
    // without a good copy a damaged one gives way to an empty store. Says what it did in the log.
    // One that cannot be read now (locked, read-only, a full disk) is left alone: a StoreUnavailable.
    void recoverIfDamaged();
    // Commits a write that changes no record: a StoreUnavailable naming the cause when the store
    // cannot be written now.
    void proveWritable();
    // After a successful start-up: makes the good copy anew, unless the store holds less of the
    // player than the copy. Every later commit is shipped to it, so a purchase or a best score made
    // since is not lost when the store is damaged.
    void keepGoodCopy();

    const std::filesystem::path& databasePath() const { return databasePath_; }
    const std::filesystem::path& goodCopyPath() const { return goodCopyPath_; }
    // The commit log of the latest operation, for shipping its changes to replicas.
    const Storehouse& lastStorehouse() const { return *lastStorehouse_; }

private:
    struct Session;
    Session open() const;
    std::vector<SongInfoRef> query(const char* whereClause, std::int64_t argument) const;
    // Applies an operation's commits to the good copy; a copy that cannot follow is dropped.
    void shipToGoodCopy(Storehouse& commits) const noexcept;

    std::filesystem::path databasePath_;
    std::filesystem::path goodCopyPath_;
    engine::Log& log_;
    mutable std::shared_ptr<Storehouse> lastStorehouse_ = std::make_shared<Storehouse>();
};

}  // namespace keyfall::catalog
