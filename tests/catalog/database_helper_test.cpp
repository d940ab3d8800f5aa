/*
 * Exercises the song store on a real SQLite file: how ids are handed out, how records are written
 * and read back, how commits reach a replica and how a damaged file is recovered. Each test has
 * its own directory and helper. Several open the same file through a second connection or helper,
 * either to alter it behind the store's back or to stand for a new process. The recovery tests
 * spoil the file, call recoverIfDamaged and then read the songs again.
 */
#include "catalog/database_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

// Passes id 1 for each record, so distinct ids after an insert can only have come from the store.
// The text fields are built from the name, which lets a test tell whose data it reads.
SongInfoRef song(const std::string& name, bool unlocked) {
    auto s = std::make_shared<SongInfo>(1, name, SongInfo::TYPE_SCORE, unlocked ? 0 : 2000, 0, unlocked, 379, 0, "",
                                        10.0f, "http://content/" + name, name, "sq/" + name, true, name + "Track");
    return s;
}

// Joins id and name, so that one comparison checks ids, names and order together.
std::vector<std::string> names(const std::vector<SongInfoRef>& songs) {
    std::vector<std::string> out;
    for (const auto& s : songs) out.push_back(std::to_string(s->songId) + " " + s->songName);
    return out;
}

class DatabaseHelperTest : public ::testing::Test {
protected:
    DatabaseHelperTest() { log.setEcho(false); }
    testing::TempDir dir;
    engine::Log log;
    DatabaseHelper store{dir.path(), log};
};

TEST_F(DatabaseHelperTest, InsertGivesIdsFromTheSequenceWhatIdsTheRecordsCarried) {
    std::vector<SongInfoRef> first{song("A", true), song("B", false), song("C", true)};
    // The carried 77 is ignored: the insert assigns 2 and writes it back into the caller's record.
    first[1]->songId = 77;
    store.insertListSongs(first);
    EXPECT_EQ(first[1]->songId, 2);
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A", "2 B", "3 C"}));

    // A later insert, even by a new process, continues after the highest id handed out.
    store.deleteAllSongData();
    // A second helper shares no memory with the first, so it can learn only from disk that 3 was
    // the last id. Deleting the songs doesn't free their ids.
    DatabaseHelper reopened(dir.path(), log);
    reopened.insertListSongs({song("D", true)});
    EXPECT_EQ(names(reopened.getAllSongs()), (std::vector<std::string>{"4 D"}));
}

// A store found on disk whose id sequence lags its songs: the row lost, behind, or kept under another
// sequence number. The next song still gets a free id, or every start would fail on the same insert.
class LaggingSequenceTest : public DatabaseHelperTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LaggingSequenceTest, InsertContinuesAfterTheHighestStoredId) {
    store.insertListSongs({song("A", true), song("B", false), song("C", true)});
    {
        // The block closes this connection before the store is used again, so the insert below
        // finds the changed sequence with no other connection of the test open.
        storage::Database db(store.databasePath(), storage::Synchronous::Full);
        db.exec(GetParam());
    }
    store.insertListSongs({song("D", true)});
    // With lastValue set back to 1 the plain next id would be 2, which B already has; the insert
    // must go by the highest stored id and give 4.
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A", "2 B", "3 C", "4 D"}));
}

INSTANTIATE_TEST_SUITE_P(DatabaseHelperTest, LaggingSequenceTest,
                         ::testing::Values("DELETE FROM IdSequence", "UPDATE IdSequence SET lastValue = 1",
                                           "UPDATE IdSequence SET sequence = 1"));

TEST_F(DatabaseHelperTest, AStoreWhoseIdsAreUsedUpRefusesAnInsertPlainly) {
    store.insertListSongs({song("A", true)});
    {
        storage::Database db(store.databasePath(), storage::Synchronous::Full);
        // This is the largest signed 64-bit integer, so no higher id exists. The statement has no
        // WHERE clause and works because the table holds a single row; a second one would break
        // the primary key.
        db.exec("UPDATE SongInfo SET songId = 9223372036854775807");
    }
    EXPECT_THROW(store.insertListSongs({song("B", true)}), storage::StorageError);
    // The refused insert leaves the store as it was.
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"9223372036854775807 A"}));
}

TEST_F(DatabaseHelperTest, UnlockedSongsIncludeABoughtOneInIdOrder) {
    store.insertListSongs({song("A", true), song("B", false), song("C", true), song("D", false)});
    SongInfoRef bought = store.getSongAt(2);
    // Changes just the record in memory; the store learns of it through updateSongInfo.
    bought->isUnlock = true;
    store.updateSongInfo(*bought);
    // B is listed between A and C although it was unlocked last, because the order follows the id.
    EXPECT_EQ(names(store.getUnlockSongs()), (std::vector<std::string>{"1 A", "2 B", "3 C"}));
}

TEST_F(DatabaseHelperTest, RecordsReadBackFreshWithEveryField) {
    store.insertListSongs({song("A", true)});
    SongInfoRef stored = store.getSongAt(1);
    EXPECT_FLOAT_EQ(stored->speed, -1);
    EXPECT_EQ(stored->desireScore, 379);
    // Compares pointers: two reads of one id give separate objects, so editing one doesn't alter
    // the other.
    EXPECT_NE(stored, store.getSongAt(1));

    // The numbers differ from field to field, such as 412 for the best score and 399 for the
    // current one, so a column that is left out or swapped with its neighbour shows up below.
    SongInfo changed = *stored;
    // The accented letter and the trailing space must come back as written, without trimming or
    // re-encoding.
    changed.songName = "Señorita ";
    changed.scoreUnlock = 15;
    changed.json = "{\"steps\": []}";
    changed.bestScore = 412;
    changed.isUnlock = false;
    changed.typeUnlock = SongInfo::TYPE_DIAMOND;
    changed.currentScore = 399;
    changed.desireScore = 23;
    changed.speed = 1.15f;
    changed.defaultSpeed = 12.5f;
    changed.isPlayCustomSpeedMode = true;
    changed.scoreAtSpeed = 88;
    changed.numberStarsReach = 7;
    changed.temporaryNumberStarsReach = 5;
    changed.delayStart = 0.25f;
    changed.urlSoundTrack = "http://elsewhere/a";
    changed.pathSoundTrack = "/data/1";
    changed.pathInEditor = "sq/Other";
    changed.isNeedDownload = false;
    changed.delayEmptyEndSong = 3.5f;
    changed.eventId = "OtherTrack";
    changed.assetName = "other";
    changed.urlTrailer = "http://elsewhere/a_trailer.mp3 ";
    changed.localUrlTrailer = "/data/1_trailer";
    store.updateSongInfo(changed);

    SongInfoRef back = store.getSongAt(1);
    EXPECT_EQ(back->songName, changed.songName);
    EXPECT_EQ(back->scoreUnlock, 15);
    EXPECT_EQ(back->json, changed.json);
    EXPECT_EQ(back->bestScore, 412);
    EXPECT_FALSE(back->isUnlock);
    EXPECT_EQ(back->typeUnlock, SongInfo::TYPE_DIAMOND);
    EXPECT_EQ(back->currentScore, 399);
    EXPECT_EQ(back->desireScore, 23);
    EXPECT_FLOAT_EQ(back->speed, 1.15f);
    EXPECT_FLOAT_EQ(back->defaultSpeed, 12.5f);
    EXPECT_TRUE(back->isPlayCustomSpeedMode);
    EXPECT_EQ(back->scoreAtSpeed, 88);
    EXPECT_EQ(back->numberStarsReach, 7);
    EXPECT_EQ(back->temporaryNumberStarsReach, 5);
    EXPECT_FLOAT_EQ(back->delayStart, 0.25f);
    EXPECT_EQ(back->urlSoundTrack, changed.urlSoundTrack);
    EXPECT_EQ(back->pathSoundTrack, changed.pathSoundTrack);
    EXPECT_EQ(back->pathInEditor, changed.pathInEditor);
    EXPECT_FALSE(back->isNeedDownload);
    EXPECT_FLOAT_EQ(back->delayEmptyEndSong, 3.5f);
    EXPECT_EQ(back->eventId, changed.eventId);
    EXPECT_EQ(back->assetName, changed.assetName);
    EXPECT_EQ(back->urlTrailer, changed.urlTrailer);
    EXPECT_EQ(back->localUrlTrailer, changed.localUrlTrailer);
}

TEST_F(DatabaseHelperTest, UnknownIdsFindNothingAndChangeNothing) {
    store.insertListSongs({song("A", true)});
    // An unknown id yields a null pointer, which callers have to check for.
    EXPECT_EQ(store.getSongAt(2), nullptr);
    SongInfo stranger = *song("Z", true);
    stranger.songId = 99;
    // Updating an id that isn't stored neither throws nor inserts a row; the log line is the one
    // trace of it.
    store.updateSongInfo(stranger);
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A"}));
    EXPECT_TRUE(log.contains("no stored song has id 99"));
}

TEST_F(DatabaseHelperTest, CommitsShipToAReplica) {
    store.insertListSongs({song("A", true), song("B", false)});
    // These entries are the serialized commits of the insert above, in the order a replica must
    // receive them.
    std::vector<Bytes> commits = store.lastStorehouse().entries();
    ASSERT_EQ(commits.size(), 2u);

    testing::TempDir replicaDir;
    DatabaseHelper replicaStore(replicaDir.path(), log);
    replicaStore.getAllSongs();  // creates the replica's table
    storage::Database replica(replicaStore.databasePath(), storage::Synchronous::Full);
    Storehouse log2;
    // Plays the receiving side: a separate Storehouse takes in the commits and then applies them
    // to the replica's database. The returned 2 matches the two commits.
    for (const Bytes& commit : commits) log2.OnReceived(commit);
    storage::Database* replicas[] = {&replica};
    EXPECT_EQ(log2.ShipTo(replicas), 2);
    EXPECT_EQ(names(replicaStore.getAllSongs()), (std::vector<std::string>{"1 A", "2 B"}));
    EXPECT_EQ(replicaStore.getSongAt(2)->urlSoundTrack, "http://content/B");

    log2.Remove(1);
    EXPECT_EQ(log2.entries().size(), 1u);
}

// Writes garbage over the store's first page, as a failing disk or a half-copied backup would.
void damage(const std::filesystem::path& database) {
    // The file must hold at least 4096 bytes, or the fill would run past the buffer. SQLite keeps
    // its file header at the very start, so afterwards the file is no longer recognized as a
    // database.
    Bytes bytes = storage::readWhole(database);
    std::fill(bytes.begin(), bytes.begin() + 4096, std::uint8_t{0x5a});
    storage::writeWhole(database, bytes);
}

TEST_F(DatabaseHelperTest, DamagedFileIsSetAsideAndTheGoodCopyRestoredWithEveryLaterChange) {
    store.insertListSongs({song("A", true), song("B", false)});
    // The copy holds A and B. C and the purchase of B come later, so recovery has to add them on
    // top of the copy.
    store.keepGoodCopy();
    store.insertListSongs({song("C", true)});
    SongInfoRef bought = store.getSongAt(2);
    bought->isUnlock = true;
    bought->bestScore = 240;
    store.updateSongInfo(*bought);
    damage(store.databasePath());
    // A read reports the damage but doesn't repair it; recoverIfDamaged is a separate call.
    EXPECT_THROW(store.getAllSongs(), storage::DatabaseDamaged);

    store.recoverIfDamaged();
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A", "2 B", "3 C"}));
    EXPECT_TRUE(store.getSongAt(2)->isUnlock);
    EXPECT_EQ(store.getSongAt(2)->bestScore, 240);
    store.insertListSongs({song("D", true)});
    // Id 4 shows that the id sequence was recovered along with the songs.
    EXPECT_EQ(store.getSongAt(4)->songName, "D");
    EXPECT_TRUE(log.contains("restored the last good copy"));
    // The empty braces stand for the end iterator. The damaged file is kept under a name
    // containing .damaged-, and its write-ahead log is left out of the count so that it can't pass
    // for the database itself.
    auto kept = std::count_if(std::filesystem::directory_iterator(dir.path()), {}, [](const auto& entry) {
        return entry.path().filename().string().find(".damaged-") != std::string::npos &&
               entry.path().extension() != ".sqlite-wal";
    });
    EXPECT_GE(kept, 1);
}

TEST_F(DatabaseHelperTest, DamagedFileWithoutACopyStartsAFreshStore) {
    // No good copy was taken before, so there is nothing to restore and recovery falls back to an
    // empty store.
    storage::writeWhole(store.databasePath(), toBytes("this is not a database, not even close to one......"));
    store.recoverIfDamaged();
    EXPECT_TRUE(store.getAllSongs().empty());
    EXPECT_TRUE(log.contains("started a fresh one"));
    store.insertListSongs({song("A", true)});
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A"}));
}

TEST_F(DatabaseHelperTest, AStoreOfAnotherShapeGivesWayToTheGoodCopy) {
    store.insertListSongs({song("A", true), song("B", false)});
    store.keepGoodCopy();
    // Puts a healthy SQLite file in place of the store, but with a SongInfo table of just two
    // columns. Nothing is corrupt, so recovery has to look at the columns as well.
    std::filesystem::remove(store.databasePath());
    {
        storage::Database other(store.databasePath(), storage::Synchronous::Full);
        other.exec("CREATE TABLE SongInfo (songId INTEGER PRIMARY KEY, songName TEXT)");
        other.exec("INSERT INTO SongInfo VALUES (1, 'A'), (2, 'B'), (3, 'C')");
    }
    store.recoverIfDamaged();
    EXPECT_TRUE(log.contains("lacks the column"));
    // C existed only in the misfit file, so its absence shows that the songs came from the good
    // copy.
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A", "2 B"}));
    store.keepGoodCopy();
    // Once restored, the store has the right shape again, so keeping a new copy isn't refused.
    EXPECT_FALSE(log.contains("the good copy is kept as it was"));
}

TEST_F(DatabaseHelperTest, WholeFileIsLeftAlone) {
    store.insertListSongs({song("A", true)});
    store.recoverIfDamaged();
    EXPECT_EQ(names(store.getAllSongs()), (std::vector<std::string>{"1 A"}));
    // An empty log shows that the check passed without setting aside or restoring anything.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace keyfall::catalog
