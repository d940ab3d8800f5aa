/*
 * Stores song records in a SQLite file and keeps a second file, the good copy, in step with it.
 * Reads and writes go through open(), which gives each Session its own connection, change recorder
 * and commit log. Writes that change records end in Session::commit, which puts their changeset in
 * that log, and the Session's destructor ships the log to the good copy. At start-up
 * recoverIfDamaged has to come before any open(), because open() creates a missing file;
 * keepGoodCopy follows once start-up has succeeded.
 */
#include "catalog/database_helper.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "catalog/song_record_columns.h"
#include "platform/engine/log.h"
#include "platform/storage/database_recovery.h"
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
// BETWEEN includes both ends, so id 26999 is deleted and id 27000 stays.
constexpr std::int64_t lastDeletedKey = 26999;

std::unique_ptr<DatabaseHelper> instance;

// The tables the store reads and writes, and what only grows while the player plays.
storage::StoreShape songStoreShape() {
    storage::StoreShape shape;
    storage::StoreShape::Table songs{"SongInfo", {}};
    const std::string& list = SongRecordColumns::columnList;
    // With "a, b" the first pass takes "a" and moves start to 3. The second finds no separator, so
    // min() turns npos into the size 4, "b" is taken, and start becomes 6, which ends the loop.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = std::min(list.find(", ", start), list.size());
        songs.columns.push_back(list.substr(start, end - start));
        start = end + 2;
    }
    shape.tables = {std::move(songs), {"IdSequence", {"sequence", "lastValue"}}};
    // total() gives 0.0 for an empty table where sum() would give NULL, so an empty store still
    // yields a number to compare.
    shape.measures = {"SELECT count(*) FROM SongInfo", "SELECT count(*) FROM SongInfo WHERE isUnlock",
                      "SELECT total(bestScore) FROM SongInfo"};
    return shape;
}

std::int64_t highestStoredId(storage::Database& db) {
    storage::Statement read(db, "SELECT max(songId) FROM SongInfo");
    return read.step() ? read.columnInt64(0) : 0;
}

// The sequence of a store found on disk may lag its songs (its row lost, behind, or kept under
// another number): the next id also comes after every stored one, or each start fails on a taken id.
std::int64_t takeNextId(storage::Database& db) {
    storage::Statement read(db, "SELECT lastValue FROM IdSequence WHERE sequence = ?");
    read.bindInt64(1, songSequence);
    // With 5 in the sequence and 9 in the table the next id is 10. With 12 in the sequence and 9
    // in the table it is 13, so ids of deleted songs are not handed out again.
    const std::int64_t last = std::max(read.step() ? read.columnInt64(0) : 0, highestStoredId(db));
    if (last > std::numeric_limits<std::int64_t>::max() - songSequenceStep) {
        throw storage::StorageError("database " + db.path().string() + ": no song id is left after " +
                                    std::to_string(last));
    }
    const std::int64_t next = last + songSequenceStep;
    // The first id creates the row, later ones overwrite it. insertListSongs calls this inside its
    // transaction, so sequence and song are committed together.
    storage::Statement write(db,
                             "INSERT INTO IdSequence (sequence, lastValue) VALUES (?, ?) "
                             "ON CONFLICT (sequence) DO UPDATE SET lastValue = excluded.lastValue");
    write.bindInt64(1, songSequence);
    write.bindInt64(2, next);
    write.step();
    return next;
}

}  // namespace

// One opened database with its commit log, for the length of one operation. What it committed
// goes on to the good copy when it ends, also when the operation fails halfway.
struct DatabaseHelper::Session {
    const DatabaseHelper* helper = nullptr;
    std::unique_ptr<storage::Database> db;
    std::unique_ptr<storage::ChangeRecorder> recorder;
    std::shared_ptr<Storehouse> storehouse;

    Session() = default;
    Session(Session&&) = default;
    // Also runs while an exception unwinds, so shipToGoodCopy must stay noexcept. A moved-from
    // session keeps its helper pointer but has no storehouse, and ships nothing.
    ~Session() {
        if (helper && storehouse) helper->shipToGoodCopy(*storehouse);
    }

    void commit(storage::Transaction& transaction) {
        // The commit comes first: if it throws, the log gets no changeset and the good copy is not
        // sent a change the store refused.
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
    : databasePath_(dataFolder / databaseFile),
      goodCopyPath_(dataFolder / (std::string(databaseFile) + ".good")),
      log_(log) {}

DatabaseHelper::Session DatabaseHelper::open() const {
    Session session;
    session.helper = this;
    session.db = std::make_unique<storage::Database>(databasePath_, storage::Synchronous::Full);
    session.db->exec(SongRecordColumns::createTable);
    session.db->exec(createSequence);
    session.recorder =
        std::make_unique<storage::ChangeRecorder>(*session.db, std::vector<std::string>{"SongInfo", "IdSequence"});
    session.storehouse = std::make_shared<Storehouse>();
    // Shared with the helper so that the log outlives the session. Reads open a session too, so
    // after a read lastStorehouse() is a new log without commits.
    lastStorehouse_ = session.storehouse;
    return session;
}

void DatabaseHelper::insertListSongs(const std::vector<SongInfoRef>& songs) {
    Session session = open();
    storage::Statement insert(*session.db, SongRecordColumns::insert);
    for (const SongInfoRef& song : songs) {
        // When the third of five songs fails, the first two stay stored. The new id is written
        // into the caller's object before the insert, so it is set there even if the insert fails.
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
    // The clause becomes part of the SQL text, so pass only fixed text with one placeholder; the
    // value is bound separately.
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
    // SQLite counts a matched row even when its values stay the same, so 0 means that the id is
    // not stored.
    if (session.db->changes() == 0) {
        log_.error("updateSongInfo: no stored song has id " + std::to_string(song.songId) + "; nothing was changed");
        return;
    }
    session.commit(transaction);
}

void DatabaseHelper::updateListSongs(const std::vector<SongInfoRef>& songs) {
    Session session = open();
    storage::Transaction transaction(*session.db);
    storage::Statement update(*session.db, SongRecordColumns::update);
    for (const SongInfoRef& song : songs) {
        SongRecordColumns::bindForUpdate(update, *song);
        update.step();
        update.reset();
    }
    session.commit(transaction);
}

void DatabaseHelper::deleteAllSongData() {
    Session session = open();
    storage::Transaction transaction(*session.db);
    // The IdSequence row stays, so numbering goes on: after ids 1 to 250 were given and deleted,
    // the next insert gets 251.
    storage::Statement remove(*session.db, "DELETE FROM SongInfo WHERE songId BETWEEN ? AND ?");
    remove.bindInt64(1, 0);
    remove.bindInt64(2, lastDeletedKey);
    remove.step();
    session.commit(transaction);
}

void DatabaseHelper::recoverIfDamaged() {
    storage::RecoveryReport report;
    storage::retryWhileUnavailable(
        [&] { report = storage::recoverDamagedDatabase(databasePath_, goodCopyPath_, songStoreShape()); },
        "The song store cannot be read now");
    if (report.outcome != storage::RecoveryReport::Outcome::Whole) log_.error(report.describe("The song store"));
}

void DatabaseHelper::proveWritable() { open().db->proveWritable(); }

void DatabaseHelper::keepGoodCopy() {
    // Opened once first, so that a store that does not exist yet is created with its tables.
    open();
    // The session above closed at the end of its own statement. Without the storage:: prefix the
    // name would find this member function.
    if (!storage::keepGoodCopy(databasePath_, goodCopyPath_, songStoreShape())) {
        log_.error("The song store holds less of the player than its good copy; the good copy is kept as it was");
    }
}

void DatabaseHelper::shipToGoodCopy(Storehouse& commits) const noexcept {
    try {
        // Reads leave no entries and stop here. The exists() test comes before the connection,
        // since opening a missing file could create an empty copy.
        if (commits.entries().empty() || !storage::exists(goodCopyPath_)) return;
        storage::Database copy(goodCopyPath_, storage::Synchronous::Full);
        storage::Database* replicas[] = {&copy};
        commits.ShipTo(replicas);
    } catch (const std::exception& e) {
        // The copy is made anew at the next start; the store itself is fine.
        log_.error(std::string("The good copy of the song store could not follow a change: ") + e.what());
        // With the file gone, no later change lands on a copy that missed one. The error_code
        // overload is needed because an exception leaving this noexcept function would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove(goodCopyPath_, ignored);
    }
}

}  // namespace keyfall::catalog
