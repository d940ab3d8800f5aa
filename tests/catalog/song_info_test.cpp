/*
 * Checks a song record's star arithmetic, its best-score and level updates, and the columns its
 * constructors fill. The arithmetic tests work on a SongInfo in memory, while the storage tests
 * write one to a scratch SQLite table and read every listed column back as SQL text. A constructor
 * case lays its arguments over the columns of a default record, so a single map comparison covers
 * both the fields that were given and those that must stay untouched.
 */
#include "catalog/song_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "catalog/song_record_columns.h"
#include "platform/storage/sqlite.h"
#include "platform/text.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

// One point on the star scale. With desireScore 379 the count steps up at 119, 238 and 357 and
// then stays at 3, so the table probes the score just below each step and the step itself.
struct StarCase {
    std::int32_t desireScore;
    std::int32_t bestScore;
    std::int32_t expectedStars;
};

// GoogleTest finds this overload through the namespace of StarCase and prints "best 118 of 379" in
// a failure instead of the raw bytes of the struct.
void PrintTo(const StarCase& c, std::ostream* os) { *os << "best " << c.bestScore << " of " << c.desireScore; }

class StarsOfBestScore : public ::testing::TestWithParam<StarCase> {};

// The divisors in the table fit (desireScore - 20) / 3 rounded down: 359 / 3 gives 119. The rows
// for 23 pin the separate floor at 20 points: a divisor of 1 would already give 19 points the full
// three stars, yet 0 is expected there.
TEST_P(StarsOfBestScore, FollowTheDivisorAboveTwentyPoints) {
    SongInfo song;
    song.desireScore = GetParam().desireScore;
    song.bestScore = GetParam().bestScore;
    EXPECT_EQ(song.getNumberStarCollected(), GetParam().expectedStars);
}

// A catalog song (379) has a divisor of 119, the record default (350) one of 110, and 23 one of 1.
INSTANTIATE_TEST_SUITE_P(Boundaries, StarsOfBestScore,
                         ::testing::Values(StarCase{379, 118, 0}, StarCase{379, 119, 1}, StarCase{379, 237, 1},
                                           StarCase{379, 238, 2}, StarCase{379, 356, 2}, StarCase{379, 357, 3},
                                           StarCase{379, 5000, 3}, StarCase{350, 109, 0}, StarCase{350, 110, 1},
                                           StarCase{350, 330, 3}, StarCase{23, 19, 0}, StarCase{23, 20, 3}));

// 118.9 is cut to 118, one short of the divisor 119, so it earns no star. With desireScore 23 the
// divisor is 1 and 2.5 earns two stars, although getNumberStarCollected gives none for a best
// score below 20.
TEST(SongInfo, StarsOfAGivenScoreTruncateItAndHaveNoLowerGuard) {
    SongInfo song;
    song.desireScore = 379;
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(118.9f), 0);
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(119.0f), 1);
    // Dividing by 119 would give 8403 here, so this line checks the cap at three stars.
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(1e6f), 3);
    song.desireScore = 23;
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(2.5f), 2);
}

// An equal score is not a rise, and the return value tells the caller whether bestScore changed.
// The steps build on each other: 201 counts as a rise only because the two refused calls left 200
// in place.
TEST(SongInfo, BestScoreRisesOnlyForAHigherScore) {
    SongInfo song;
    song.bestScore = 200;
    song.currentScore = 200;
    EXPECT_FALSE(song.resetBestScoreBaseCurrentScore());
    song.currentScore = 150;
    EXPECT_FALSE(song.resetBestScoreBaseCurrentScore());
    EXPECT_EQ(song.bestScore, 200);
    song.currentScore = 201;
    EXPECT_TRUE(song.resetBestScoreBaseCurrentScore());
    EXPECT_EQ(song.bestScore, 201);
}

// swapStars may only raise numberStarsReach: 2 offered against 4 leaves 4, while 6 replaces it.
// isHaveMoreStars has to be asked before the swap, since it compares the offered level with the
// stored one.
TEST(SongInfo, StoredLevelNeverGoesDown) {
    SongInfo song;
    song.numberStarsReach = 4;
    song.temporaryNumberStarsReach = 2;
    EXPECT_FALSE(song.isHaveMoreStars());
    song.swapStars();
    EXPECT_EQ(song.numberStarsReach, 4);
    song.temporaryNumberStarsReach = 6;
    EXPECT_TRUE(song.isHaveMoreStars());
    song.swapStars();
    EXPECT_EQ(song.numberStarsReach, 6);
}

// The stored columns of one record, each as SQL quotes it, by column name.
using StoredColumns = std::map<std::string, std::string>;

// The columns a record is stored under, read back from a scratch store.
class StoredRecord : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the table is created once per test.
    // columnsOf depends on it, because its first statement already deletes from that table.
    StoredRecord() { database.exec(SongRecordColumns::createTable); }

    // Emptying the table first leaves exactly one row, so the reads below need no WHERE clause. It
    // also lets a test call this several times on the same store, as the constructor test does for
    // the default record and the built one.
    StoredColumns columnsOf(const SongInfo& song) {
        database.exec("DELETE FROM SongInfo");
        storage::Statement insert(database, SongRecordColumns::insert);
        SongRecordColumns::bindAll(insert, song);
        insert.step();
        StoredColumns columns;
        for (std::string_view column : split(SongRecordColumns::columnList, ',')) {
            // The list separates names with a comma and may follow it with spaces, which must not
            // end up in the map key. An entry made of blanks alone would make substr throw.
            const std::string name(column.substr(column.find_first_not_of(' ')));
            // quote() returns each value as an SQL literal, so its type shows in the text: the
            // number 15 reads 15, the text reads '15' and a missing value reads NULL.
            storage::Statement read(database, "SELECT quote(" + name + ") FROM SongInfo");
            EXPECT_TRUE(read.step());
            columns[name] = read.columnText(0);
        }
        return columns;
    }

    // The directory must be declared before the database. Members are built in this order and
    // destroyed in reverse, so the path exists when the database opens and the database is gone
    // before the directory object is.
    testing::TempDir dir;
    storage::Database database{dir / "songs.db", storage::Synchronous::Normal};
};

// The record is kept as a function, so the constructor under test runs inside the test body and
// not while the case table is being set up.
struct ConstructorCase {
    const char* name;
    std::function<SongInfo()> build;
    // The columns named like the constructor's parameters, with the values it was given.
    StoredColumns arguments;
};

void PrintTo(const ConstructorCase& c, std::ostream* os) { *os << c.name; }

// A built-in catalog row's arguments, each a value no other argument has.
const StoredColumns catalogRowArguments = {
    {"songId", "1"},
    {"songName", "'Jingle Bell'"},
    {"typeUnlock", "2"},
    {"scoreUnlock", "15"},
    {"bestScore", "3"},
    {"isUnlock", "1"},
    {"desireScore", "379"},
    {"currentScore", "8"},
    {"composer", "'Pierpont'"},
    {"defaultSpeed", "10.0"},
    {"urlSoundTrack", "'http://a/jingle'"},
    {"assetName", "'jinglebell'"},
    {"pathInEditor", "'sq/JingleBell'"},
    {"isNeedDownload", "1"},
    {"eventId", "'MyFirstSongTrack'"},
};

// Arguments of a longer constructor: those of a shorter one and the ones it adds.
StoredColumns withColumns(StoredColumns columns, const StoredColumns& added) {
    // The map arrives by value, so the shared argument tables stay as they are. A column present
    // in both takes the added value.
    for (const auto& [column, value] : added) columns.insert_or_assign(column, value);
    return columns;
}

// The arguments of the "Funny" records, each constructor taking those of the one before and more.
const StoredColumns funnyWithUnlockType = {{"songId", "9"},        {"songName", "'Funny'"}, {"typeUnlock", "2"},
                                           {"scoreUnlock", "300"}, {"json", "'{}'"},        {"bestScore", "41"},
                                           {"isUnlock", "1"}};
// Built from funnyWithUnlockType, so it has to stay below it: globals of this kind are initialised
// in the order they are defined in the file.
const StoredColumns funnyWithComposer =
    withColumns(funnyWithUnlockType, {{"desireScore", "379"}, {"currentScore", "52"}, {"composer", "'Her'"}});
const StoredColumns funnyWithSpeed = withColumns(funnyWithComposer, {{"speed", "1.5"}, {"scoreAtSpeed", "63"}});

// StoredRecord already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make its members ambiguous.
class EachConstructor : public StoredRecord, public ::testing::WithParamInterface<ConstructorCase> {};

// Every argument, each a value no other argument has, lands in the column of its name, and every other
// column keeps the value of a default record: a swapped or dropped argument shows as a column that differs.
TEST_P(EachConstructor, StoresEachArgumentUnderItsNameAndLeavesTheRestAtTheDefaults) {
    StoredColumns expected = columnsOf(SongInfo());
    for (const auto& [column, value] : GetParam().arguments) {
        // Without this check, the assignment below would quietly add a misspelled column to the
        // map, and the mistake would surface only as a confusing difference between two large
        // maps.
        ASSERT_TRUE(expected.contains(column)) << column;
        expected[column] = value;
    }
    EXPECT_EQ(columnsOf(GetParam().build()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, EachConstructor,
    ::testing::Values(
        ConstructorCase{"id, name, price",
                        [] { return SongInfo(9, "Funny", 300); },
                        {{"songId", "9"}, {"songName", "'Funny'"}, {"scoreUnlock", "300"}}},
        ConstructorCase{"with json, best and lock",
                        [] { return SongInfo(9, "Funny", 300, "{}", 41, true); },
                        {{"songId", "9"},
                         {"songName", "'Funny'"},
                         {"scoreUnlock", "300"},
                         {"json", "'{}'"},
                         {"bestScore", "41"},
                         {"isUnlock", "1"}}},
        ConstructorCase{"with unlock type",
                        [] { return SongInfo(9, "Funny", SongInfo::TYPE_DIAMOND, 300, "{}", 41, true); },
                        funnyWithUnlockType},
        ConstructorCase{
            "with scores and composer",
            [] { return SongInfo(9, "Funny", SongInfo::TYPE_DIAMOND, 300, "{}", 41, true, 379, 52, "Her"); },
            funnyWithComposer},
        ConstructorCase{
            "with speed",
            [] { return SongInfo(9, "Funny", SongInfo::TYPE_DIAMOND, 300, "{}", 41, true, 379, 52, "Her", 1.5f, 63); },
            funnyWithSpeed},
        ConstructorCase{"with stars",
                        [] {
                            return SongInfo(9, "Funny", SongInfo::TYPE_DIAMOND, 300, "{}", 41, true, 379, 52, "Her",
                                            1.5f, 63, 4);
                        },
                        withColumns(funnyWithSpeed, {{"numberStarsReach", "4"}})},
        ConstructorCase{"downloaded track with delays",
                        [] {
                            // The first float lands in defaultSpeed here, whereas the "with speed"
                            // constructor stores its float in speed. The floats are exact in
                            // binary, so they read back as 10.0, 1.5 and 2.25; a value such as
                            // 0.1f would come back with extra digits.
                            return SongInfo(7, "Hope", SongInfo::TYPE_DIAMOND, 2000, 12, true, 379, 5, "Someone", 10.0f,
                                            1.5f, "http://a/x", "/data/7", true, 2.25f);
                        },
                        {{"songId", "7"},
                         {"songName", "'Hope'"},
                         {"typeUnlock", "2"},
                         {"scoreUnlock", "2000"},
                         {"bestScore", "12"},
                         {"isUnlock", "1"},
                         {"desireScore", "379"},
                         {"currentScore", "5"},
                         {"composer", "'Someone'"},
                         {"defaultSpeed", "10.0"},
                         {"delayStart", "1.5"},
                         {"urlSoundTrack", "'http://a/x'"},
                         {"pathSoundTrack", "'/data/7'"},
                         {"isNeedDownload", "1"},
                         {"delayEmptyEndSong", "2.25"}}},
        ConstructorCase{"downloaded track with event",
                        [] {
                            return SongInfo(7, "Hope", SongInfo::TYPE_DIAMOND, 2000, 12, true, 379, 5, "Someone", 10.0f,
                                            "http://a/x", "/data/7", true, "HopeTrack");
                        },
                        {{"songId", "7"},
                         {"songName", "'Hope'"},
                         {"typeUnlock", "2"},
                         {"scoreUnlock", "2000"},
                         {"bestScore", "12"},
                         {"isUnlock", "1"},
                         {"desireScore", "379"},
                         {"currentScore", "5"},
                         {"composer", "'Someone'"},
                         {"defaultSpeed", "10.0"},
                         {"urlSoundTrack", "'http://a/x'"},
                         {"pathSoundTrack", "'/data/7'"},
                         {"isNeedDownload", "1"},
                         {"eventId", "'HopeTrack'"}}},
        ConstructorCase{"catalog row",
                        [] {
                            // The string after the URL is the asset name here but pathSoundTrack
                            // in the two downloaded-track constructors. The compiler accepts
                            // neighbouring strings in any order, so only the column comparison
                            // catches a mix-up.
                            return SongInfo(1, "Jingle Bell", SongInfo::TYPE_DIAMOND, 15, 3, true, 379, 8, "Pierpont",
                                            10.0f, "http://a/jingle", "jinglebell", "sq/JingleBell", true,
                                            "MyFirstSongTrack");
                        },
                        catalogRowArguments},
        ConstructorCase{"catalog row with preview",
                        [] {
                            return SongInfo(1, "Jingle Bell", SongInfo::TYPE_DIAMOND, 15, 3, true, 379, 8, "Pierpont",
                                            10.0f, "http://a/jingle", "jinglebell", "sq/JingleBell", true,
                                            "MyFirstSongTrack", "http://a/trailer.mp3");
                        },
                        withColumns(catalogRowArguments, {{"urlTrailer", "'http://a/trailer.mp3'"}})}));

// Both checks are needed: the first proves that the record holds the composer, so the empty answer
// from getComposer comes from the getter and not from a lost argument.
TEST_F(StoredRecord, TheComposerIsStoredButNeverShown) {
    const SongInfo song(9, "Funny", SongInfo::TYPE_SCORE, 300, "{}", 41, true, 379, 52, "Her");
    EXPECT_EQ(columnsOf(song).at("composer"), "'Her'");
    EXPECT_EQ(song.getComposer(), "");
}

}  // namespace
}  // namespace keyfall::catalog
