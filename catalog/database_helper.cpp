#include "catalog/database_helper.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "catalog/song_record_columns.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_changes.h"
#include "platform/storage/storage_error.h"

namespace keyfall::catalog {

namespace {

constexpr const char* databaseFile = "database-1.sqlite";
constexpr const char* createSequence =
    "CREATE TABLE IF NOT EXISTS IdSequence (sequence INTEGER PRIMARY KEY, lastValue INTEGER NOT NULL)";
// The id sequence songs take their ids from, and its step.
constexpr std::int64_t songSequence = 0;
constexpr std::int64_t songSequenceStep = 1;
constexpr std::int64_t lastDeletedKey = 26999;

std::unique_ptr<DatabaseHelper> instance;

// What is wrong with a database file, or nothing when it is whole (or not there yet).
std::optional<std::string> damageOf(const std::filesystem::path& path) {
    try {
        storage::Database db(path, storage::Synchronous::Full);
        storage::Statement check(db, "PRAGMA quick_check");
        if (check.step() && check.columnText(0) == "ok") return std::nullopt;
        return "its integrity check failed";
    } catch (const storage::DatabaseDamaged& e) {
        return e.what();
    }
}

// Moves a damaged database out of the way under a name of its own; its journal goes with it.
std::filesystem::path setAside(const std::filesystem::path& path) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside;
    for (int attempt = 1; aside.empty() || storage::exists(aside); ++attempt) {
        aside = path;
        aside += ".damaged-" + std::to_string(seconds.count()) + (attempt > 1 ? "-" + std::to_string(attempt) : "");
    }
    std::filesystem::rename(path, aside);
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path file = path;
        file += companion;
        std::filesystem::path movedFile = aside;
        movedFile += companion;
        std::error_code absent;
        std::filesystem::rename(file, movedFile, absent);
    }
    return aside;
}

std::int64_t takeNextId(storage::Database& db) {
    storage::Statement read(db, "SELECT lastValue FROM IdSequence WHERE sequence = ?");
    read.bindInt64(1, songSequence);
    std::int64_t next = (read.step() ? read.columnInt64(0) : 0) + songSequenceStep;
    storage::Statement write(db,
                             "INSERT INTO IdSequence (sequence, lastValue) VALUES (?, ?) "
                             "ON CONFLICT (sequence) DO UPDATE SET lastValue = excluded.lastValue");
    write.bindInt64(1, songSequence);
    write.bindInt64(2, next);
    write.step();
    return next;
}

}  // namespace

// One opened database with its commit log, for the length of one operation.
struct DatabaseHelper::Session {
    std::unique_ptr<storage::Database> db;
    std::unique_ptr<storage::ChangeRecorder> recorder;
    std::shared_ptr<Storehouse> storehouse;

    void commit(storage::Transaction& transaction) {
        transaction.commit();
        storehouse->OnReceived(recorder->takeChangeset());
    }
};

void DatabaseHelper::configure(std::filesystem::path dataFolder, engine::Log& log) {
    instance = std::make_unique<DatabaseHelper>(std::move(dataFolder), log);
}

DatabaseHelper& DatabaseHelper::getInstance() {
    if (!instance) throw std::logic_error("the song store is used before its data folder is set");
    return *instance;
}

DatabaseHelper::DatabaseHelper(std::filesystem::path dataFolder, engine::Log& log)
    : databasePath_(dataFolder / databaseFile), goodCopyPath_(dataFolder / (std::string(databaseFile) + ".good")), log_(log) {}

DatabaseHelper::Session DatabaseHelper::open() const {
    Session session;
    session.db = std::make_unique<storage::Database>(databasePath_, storage::Synchronous::Full);
    session.db->exec(SongRecordColumns::createTable);
    session.db->exec(createSequence);
    session.recorder = std::make_unique<storage::ChangeRecorder>(*session.db, std::vector<std::string>{"SongInfo"});
    session.storehouse = std::make_shared<Storehouse>();
    lastStorehouse_ = session.storehouse;
    return session;
}

void DatabaseHelper::insertListSongs(const std::vector<SongInfoRef>& songs) {
    Session session = open();
    storage::Statement insert(*session.db, SongRecordColumns::insert);
    for (const SongInfoRef& song : songs) {
        storage::Transaction transaction(*session.db);
        song->songId = takeNextId(*session.db);
        SongRecordColumns::bindAll(insert, *song);
        insert.step();
        insert.reset();
        session.commit(transaction);
    }
}

std::vector<SongInfoRef> DatabaseHelper::query(const char* whereClause, std::int64_t argument) const {
    Session session = open();
    std::string sql = "SELECT " + SongRecordColumns::columnList + " FROM SongInfo";
    if (whereClause) sql += std::string(" WHERE ") + whereClause;
    sql += " ORDER BY songId ASC";
    storage::Statement select(*session.db, sql);
    if (whereClause) select.bindInt64(1, argument);
    std::vector<SongInfoRef> songs;
    while (select.step()) songs.push_back(SongRecordColumns::read(select));
    return songs;
}

std::vector<SongInfoRef> DatabaseHelper::getAllSongs() const { return query(nullptr, 0); }

std::vector<SongInfoRef> DatabaseHelper::getUnlockSongs() const { return query("isUnlock = ?", 1); }

SongInfoRef DatabaseHelper::getSongAt(std::int64_t songId) const {
    std::vector<SongInfoRef> found = query("songId = ?", songId);
    return found.empty() ? nullptr : found.back();
}

void DatabaseHelper::updateSongInfo(const SongInfo& song) {
    Session session = open();
    storage::Transaction transaction(*session.db);
    storage::Statement update(*session.db, SongRecordColumns::update);
    SongRecordColumns::bindForUpdate(update, song);
    update.step();
    if (session.db->changes() == 0) {
        log_.error("updateSongInfo: no stored song has id " + std::to_string(song.songId) + "; nothing was changed");
        return;
    }
    session.commit(transaction);
}

void DatabaseHelper::deleteAllSongData() {
    Session session = open();
    storage::Transaction transaction(*session.db);
    storage::Statement remove(*session.db, "DELETE FROM SongInfo WHERE songId BETWEEN ? AND ?");
    remove.bindInt64(1, 0);
    remove.bindInt64(2, lastDeletedKey);
    remove.step();
    session.commit(transaction);
}

void DatabaseHelper::recoverIfDamaged() {
    std::optional<std::string> damage = damageOf(databasePath_);
    if (!damage) return;
    std::filesystem::path aside = setAside(databasePath_);
    if (storage::exists(goodCopyPath_)) {
        storage::writeWhole(databasePath_, storage::readWhole(goodCopyPath_));
        if (!damageOf(databasePath_)) {
            log_.error("The song store was damaged (" + *damage + "); kept it as " + aside.string() +
                       " and restored the last good copy");
            return;
        }
        setAside(databasePath_);
    }
    log_.error("The song store was damaged (" + *damage + "); kept it as " + aside.string() +
               " and started a fresh one");
}

void DatabaseHelper::keepGoodCopy() {
    Session session = open();
    storage::backupDatabase(*session.db, goodCopyPath_);
}

}  // namespace keyfall::catalog
