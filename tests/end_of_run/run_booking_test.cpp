// Booking a run against the song's marks as the store holds them, whatever the record the run was
// played from says of them.

#include "end_of_run/run_booking.h"

#include <gtest/gtest.h>

#include <memory>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::end_of_run {
namespace {

using catalog::DatabaseHelper;
using catalog::SongInfo;

// The rows of staleCases fill these fields by position, and nine of them are ints, so a reordered
// field would still compile while changing what each row means.
struct StaleCase {
    const char* name;
    // What the store holds of the song, and what the record the run was played from says.
    int storedBest;
    // Stars reached, kept apart from the score: a run can raise one mark and leave the other.
    int storedLevel;
    int copyBest;
    int copyLevel;
    // The run.
    int score;
    // The level the run itself reached, handed to the booking in temporaryNumberStarsReach.
    int level;
    // The booking.
    int bestBefore;
    // The higher of the stored best and the run's score, as the level is the higher of the two
    // levels; the copy's own marks play no part. With 20 and 2 stored, a run of 15 and 3 books 20
    // and 3.
    int bookedBest;
    int bookedLevel;
};

// GoogleTest finds this through the type's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const StaleCase staleCases[] = {
    {"AWeakerRunFromAnOlderCopyLowersNothing", 20, 2, 0, 0, 10, 1, 20, 20, 2},
    {"ABetterScoreFromAnOlderCopyKeepsTheStoredLevel", 20, 2, 0, 0, 30, 1, 20, 30, 2},
    {"ABetterLevelFromAnOlderCopyKeepsTheStoredBest", 20, 2, 0, 0, 15, 3, 20, 20, 3},
    {"ACopyAheadOfTheStoreRaisesNothingOfItsOwn", 20, 2, 90, 5, 30, 1, 20, 30, 2},
    {"AFreshCopyIsRaisedAsBefore", 20, 2, 20, 2, 25, 3, 20, 25, 3},
};
// clang-format on

class StaleBooking : public ::testing::TestWithParam<StaleCase> {
protected:
    // The members are built before this body runs, so the stores are ready to attach. The single
    // song inserted here is the one the tests fetch with front().
    StaleBooking() {
        catalog::GameStats::attach(preferences, credentials, {"com.example.keyfall", "", ""});
        DatabaseHelper::configure(dir.path(), log);
        DatabaseHelper::getInstance().insertListSongs({std::make_shared<SongInfo>(0, "Song", 100)});
    }
    // Declared first because the two store paths below are built from it; it is also destroyed
    // last, after the stores.
    keyfall::testing::TempDir dir;
    engine::Log log;
    storage::PreferenceStore preferences{dir / "preferences.sqlite"};
    storage::FileCredentialStore credentials{dir / "credentials.json"};
};

TEST_P(StaleBooking, RaisesTheStoredMarksAndTheCopyCarriesThem) {
    const StaleCase& c = GetParam();
    DatabaseHelper& store = DatabaseHelper::getInstance();
    const catalog::SongInfoRef stored = store.getAllSongs().front();
    // Copied by value before the stored song changes, so the two can disagree while sharing a
    // songId.
    catalog::SongInfo copy = *stored;
    stored->bestScore = c.storedBest;
    stored->numberStarsReach = c.storedLevel;
    store.updateSongInfo(*stored);
    copy.bestScore = c.copyBest;
    copy.numberStarsReach = c.copyLevel;
    copy.currentScore = c.score;
    copy.temporaryNumberStarsReach = c.level;

    // The result is the stored best before the run, even when the copy claims more: with 20 stored
    // and 90 in the copy it is 20.
    EXPECT_EQ(bookRun(copy), c.bestBefore);
    const catalog::SongInfoRef after = store.getSongAt(copy.songId);
    EXPECT_EQ(after->bestScore, c.bookedBest);
    EXPECT_EQ(after->numberStarsReach, c.bookedLevel);
    EXPECT_EQ(copy.bestScore, c.bookedBest);
    EXPECT_EQ(copy.numberStarsReach, c.bookedLevel);
    // The total takes the run's score whether or not it beat anything: the first case books 10
    // against a best of 20 and the total is 10.
    EXPECT_EQ(catalog::GameStats::getTotalScore(), c.score);
}

INSTANTIATE_TEST_SUITE_P(Copies, StaleBooking, ::testing::ValuesIn(staleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F runs this once, outside the table, so the body must not call GetParam().
TEST_F(StaleBooking, ABookingWritesNoOtherFieldOfTheCopy) {
    DatabaseHelper& store = DatabaseHelper::getInstance();
    const catalog::SongInfoRef stored = store.getAllSongs().front();
    // Taken before the unlock and the trailer path are set, so the copy lacks both. A booking that
    // saved the whole copy would wipe them from the store.
    catalog::SongInfo copy = *stored;
    stored->isUnlock = true;
    stored->localUrlTrailer = "/kept/1_trailer";
    store.updateSongInfo(*stored);
    copy.currentScore = 40;
    bookRun(copy);
    const catalog::SongInfoRef after = store.getSongAt(copy.songId);
    EXPECT_EQ(after->bestScore, 40);
    EXPECT_TRUE(after->isUnlock);
    EXPECT_EQ(after->localUrlTrailer, "/kept/1_trailer");
}

}  // namespace
}  // namespace keyfall::end_of_run
