/*
 * Checks how a finished run is booked into the player's totals and the song record, and what the
 * result screen makes of it. The table test puts a stored record and a run's result in place,
 * shows the screen, and compares its texts, the totals, the stored record, the sounds and the
 * timing of the icons. The kill test books a run in a forked child that exits just before its n-th
 * database commit, then reads the files it left, with n going up until a child gets through. Both
 * work through the static stats and catalog, so the stores in use are those attached last.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <compare>
#include <optional>
#include <set>
#include <tuple>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "end_of_run/run_booking.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/gameplay/play_field/play_field_world.h"
#include "tests/support/temp_dir.h"

namespace keyfall::testing {
namespace {

// A run's result as the field leaves it in the song record, and what the result screen must make of it.
struct Booking {
    // Becomes the test's name as well, so it may hold letters and digits but no spaces.
    const char* name;
    // The stored record before the run.
    int best;
    // Levels 1 to 3 count stars and 4 to 6 count crowns: level 5 lights two crowns, level 6 three.
    int bestLevel;
    // The run.
    int score;
    int level;
    // A custom speed run shows the crowns even when its level lights none, as the row with level 2
    // does.
    bool custom;
    // Taken off the points a custom speed run earns: a score of 50 with 20 here adds 30 to the
    // total.
    int scoreAtSpeed;
    // The screen.
    const char* bestLine;
    // False in the table just for the run that scored zero.
    bool light;
    int points;
    // One diamond in the rows that reach a full set of three, at level 3 or 6, and none in the
    // others.
    int diamonds;
    // Named by the number of icons lit, for stars too: three stars play "ThreeCrown".
    const char* sound;  // nullptr: none
    bool crownsShown;
    std::vector<double> pressedAt;  // seconds after the screen's first frame, icons 0, 1, ... in turn
    // The stored record after it.
    bool written;
    // The higher of the old best and the new score: 70 against a best of 90 leaves 90. The level
    // is kept in the same way, independently of the score.
    int storedBest;
    int storedLevel;
};

// GoogleTest finds this by overload and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Booking& b, std::ostream* out) { *out << b.name; }

// clang-format off
const Booking bookings[] = {
    {"ScoreZero", 40, 2, 0, 0, false, 0, "Best Score: 40", false, 0, 0, nullptr, false, {}, false, 40, 2},
    {"EqualToBestNoBetterLevel", 40, 2, 40, 2, false, 0, "Best Score: 40", true, 40, 0, "TwoCrown", false, {0.5, 1.0}, false, 40, 2},
    {"EqualToBestBetterLevel", 40, 1, 40, 2, false, 0, "Best Score: 40", true, 40, 0, "TwoCrown", false, {0.5, 1.0}, true, 40, 2},
    {"NewBestThreeStars", 40, 3, 60, 3, false, 0, "New Best: 60", true, 60, 1, "ThreeCrown", false, {0.5, 1.0, 1.5}, true, 60, 3},
    {"TwoCrowns", 90, 3, 70, 5, false, 0, "Best Score: 90", true, 70, 0, "TwoCrown", true, {0.5, 1.0}, true, 90, 5},
    {"CustomSpeedTwo", 40, 0, 50, 2, true, 20, "New Best: 50", true, 30, 0, nullptr, true, {}, true, 50, 2},
    {"CustomSpeedSix", 90, 3, 80, 6, true, 30, "Best Score: 90", true, 50, 1, "ThreeCrown", true, {0.5, 1.0, 1.5}, true, 90, 6},
};
// clang-format on

class ResultBooking : public ::testing::TestWithParam<Booking> {};

TEST_P(ResultBooking, BooksTheRunOnceAndRevealsItsLevel) {
    const Booking& b = GetParam();
    PlayFieldWorld world({{1.5, 2.0, 2.5}});
    world.open();
    catalog::DatabaseHelper& store = catalog::DatabaseHelper::getInstance();
    // This is the live record that the screen reads too, so the fields set on it below reach the
    // screen without a write.
    const catalog::SongInfoRef song = catalog::GameStats::getCurrentPlayingSong();
    song->bestScore = b.best;
    song->numberStarsReach = b.bestLevel;
    song->isPlayCustomSpeedMode = b.custom;
    song->scoreAtSpeed = b.scoreAtSpeed;
    // Stored before the run's own fields are set, so the stored `currentScore` stays 0 until the
    // booking writes the record. The check of `written` further down depends on this order.
    store.updateSongInfo(*song);
    // What the field leaves at the end of the run, not stored by it.
    song->currentScore = b.score;
    song->temporaryNumberStarsReach = b.level;
    // Both totals are compared as differences, so what the player had before the run does not
    // matter.
    const std::int64_t pointsBefore = catalog::GameStats::getTotalScore();
    const std::int64_t diamondsBefore = catalog::GameStats::getTotalDiamonds();
    // Drops what was played while the field opened, as the list is compared whole later on.
    world.sounds().played.clear();

    // Looked up on each call, since there is no panel until the screen is shown; it answers null
    // before that.
    auto result = [&]() -> end_of_run::GameOverController* {
        engine::Object* panel = world.offer().obj;
        return panel == nullptr ? nullptr : panel->getComponent<end_of_run::GameOverController>();
    };
    auto iconsOf = [&](bool crowns) -> std::vector<engine::Animator*> {
        end_of_run::GameOverController* screen = result();
        if (screen == nullptr) return {};
        return (crowns ? screen->crowns : screen->stars)->findAllInChildren<engine::Animator>();
    };
    // Both watches start before the screen is shown so that its first frame is covered. They call
    // the lambdas above by reference each frame, so no frame may run once those are out of scope.
    const std::vector<Triggered>& stars = world.watch([&] { return iconsOf(false); });
    const std::vector<Triggered>& crowns = world.watch([&] { return iconsOf(true); });

    world.offer().starGameOverState();
    world.frames(1);
    // Taken after the screen's first frame; the times in `pressedAt` count from here.
    const double shownAt = world.engine().time().time();
    end_of_run::GameOverController* screen = result();
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->currentScoreText->text, std::to_string(b.score));
    EXPECT_EQ(screen->bestScore->text, b.bestLine);
    EXPECT_EQ(screen->lightObj->activeSelf(), b.light);
    EXPECT_EQ(catalog::GameStats::getTotalScore() - pointsBefore, b.points);
    EXPECT_EQ(catalog::GameStats::getTotalDiamonds() - diamondsBefore, b.diamonds);
    EXPECT_EQ(screen->scoreStats->text, std::to_string(catalog::GameStats::getTotalScore()));
    EXPECT_EQ(screen->diamondStats->text, std::to_string(catalog::GameStats::getTotalDiamonds()));
    // Beside the totals, what this run added to them.
    EXPECT_EQ(screen->earnedScore->text, "+" + std::to_string(b.points));
    EXPECT_EQ(screen->earnedDiamonds->text, "+" + std::to_string(b.diamonds));
    // Booking takes the level out of the live record, so the same level is not there to be booked
    // again.
    EXPECT_EQ(song->temporaryNumberStarsReach, 0);

    // An object apart from `song`, which shows what was stored and not what the live record holds.
    const catalog::SongInfoRef stored = store.getSongAt(song->songId);
    EXPECT_EQ(stored->bestScore, b.storedBest);
    EXPECT_EQ(stored->numberStarsReach, b.storedLevel);
    // The run's score is a field of the record too: it reaches the store only with a write.
    EXPECT_EQ(stored->currentScore, b.written ? b.score : 0);

    // The whole list is compared, so a second sound fails the test as much as a wrong or missing
    // one.
    const std::vector<std::string> expectedSounds =
        b.sound == nullptr ? std::vector<std::string>{}
                           : std::vector<std::string>{std::string("event:/Sound/MainNotes/") + b.sound};
    EXPECT_EQ(world.sounds().played, expectedSounds);

    // The last icon of a full set comes at 1.5 s, so 2 s leave room for one trigger too many to
    // show up.
    world.seconds(2);
    EXPECT_EQ(screen->crowns->activeSelf(), b.crownsShown);
    EXPECT_EQ(screen->stars->activeSelf(), !b.crownsShown);
    const std::vector<Triggered>& pressed = b.crownsShown ? crowns : stars;
    const char* clip = b.crownsShown ? "CrownPressed" : "Pressed";
    // The sizes must agree before the loop, which indexes both lists.
    ASSERT_EQ(pressed.size(), b.pressedAt.size());
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        EXPECT_EQ(pressed[i].icon, static_cast<int>(i));
        EXPECT_EQ(pressed[i].clip, clip);
        // A little over two frames of 1/60 s, to allow for the frame in which a trigger happens to
        // be seen.
        EXPECT_NEAR(pressed[i].at - shownAt, b.pressedAt[i], 0.04);
    }
    EXPECT_TRUE((b.crownsShown ? stars : crowns).empty());
    EXPECT_EQ(world.sounds().played, expectedSounds) << "a sound after the reveal began";
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultBooking, ::testing::ValuesIn(bookings),
                         [](const ::testing::TestParamInfo<Booking>& info) { return info.param.name; });

// A process that dies just before its n-th SQLite commit, on any connection it opens once armed
// (the stores, their good copies).
namespace kill_at_commit {
// Goes up just while `armed` is set, so commits made in opening the stores are not counted.
int commits = 0;
int killAt = 0;
bool armed = false;
// Has to differ from 0, with which a child reports that the booking ran to its end.
constexpr int killedCode = 86;

int beforeCommit(void*) {
    // SQLite calls the hook before the commit takes effect. With `killAt` 3 the first two commits
    // go through and the third is lost. `_exit` runs no destructors, so nothing is tidied up on
    // the way out.
    if (armed && ++commits == killAt) _exit(killedCode);
    // Zero lets the commit go on; another value would turn it into a rollback.
    return 0;
}

// SQLite runs this for each connection opened after it is registered as an automatic extension,
// which is how connections opened deep inside the stores get the hook.
int watch(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, beforeCommit, nullptr);
    return SQLITE_OK;
}
}  // namespace kill_at_commit

// The player's data a booking touches, as stored in a data folder.
struct Stored {
    std::int64_t points;
    std::int64_t diamonds;
    int best;
    int level;
    // Gives the order that `std::set` needs and the equality that the assertions use.
    auto operator<=>(const Stored&) const = default;
};

void PrintTo(const Stored& s, std::ostream* out) {
    *out << "{points " << s.points << ", diamonds " << s.diamonds << ", best " << s.best << ", level " << s.level
         << "}";
}

// One data folder with a player and a song, its stores opened as the game opens them, good copies
// included.
class BookingData {
public:
    static constexpr const char* preferences = "preferences.sqlite";

    // Attaches the static stats and catalog to this folder, so a later BookingData takes over from
    // an earlier one. The good copies are turned on last, once the stores they copy are open.
    explicit BookingData(const std::filesystem::path& folder)
        : folder_(folder), prefs_(folder / preferences), credentials_(folder / "credentials.json") {
        catalog::GameStats::attach(prefs_, credentials_, {"com.example.keyfall", "", ""});
        catalog::DatabaseHelper::configure(folder, log_);
        prefs_.keepGoodCopy(folder / "preferences.sqlite.good", [](const std::string&) {});
        catalog::DatabaseHelper::getInstance().keepGoodCopy();
    }

    // The song of the run, as stored.
    catalog::SongInfoRef song() { return catalog::DatabaseHelper::getInstance().getAllSongs().front(); }

    // What the main stores hold, or the good copies.
    static Stored read(const std::filesystem::path& folder, bool goodCopies) {
        // Opens the files itself, without going through the attached statics, so it sees what
        // another process left on disk.
        const std::string copy = goodCopies ? ".good" : "";
        storage::PreferenceStore prefs(folder / (preferences + copy));
        engine::Log log;
        // Serves here just to name the database files; the record is read with plain SQL below.
        catalog::DatabaseHelper songs(folder, log);
        storage::Database db(goodCopies ? songs.goodCopyPath() : songs.databasePath(), storage::Synchronous::Full);
        storage::Statement record(db, "SELECT bestScore, numberStarsReach FROM SongInfo");
        record.step();
        // The default of -1 tells a total that was never stored from one that is 0.
        return {prefs.getInt64(catalog::GameStats::PREF_TOTAL_SCORES, -1),
                prefs.getInt64(catalog::GameStats::PREF_TOTAL_DIAMONDS, -1), record.columnInt(0), record.columnInt(1)};
    }

private:
    std::filesystem::path folder_;
    engine::Log log_;
    storage::PreferenceStore prefs_;
    storage::FileCredentialStore credentials_;
};

// A run of 60 points at three stars over a best of 40 at two: its points, its diamond and its record.
TEST(ResultBookingKill, AKillAtAnyCommitLeavesTotalsAndRecordEachWholeTotalsFirst) {
    const Stored before{500, 7, 40, 2};
    // The stage between the two bookings: 60 points and one diamond are added, and the record is
    // still the old one.
    const Stored totalsBooked{560, 8, 40, 2};
    const Stored booked{560, 8, 60, 3};
    std::set<Stored> seen;
    // Has no fixed end, because the number of commits is not written down here: the loop stops at
    // the first child that finishes.
    for (int killAt = 1;; ++killAt) {
        testing::TempDir dir;
        {
            // The block ends this object before the fork, so the child opens stores of its own.
            BookingData data(dir.path());
            auto song = std::make_shared<catalog::SongInfo>(0, "Test Song", 0);
            song->bestScore = before.best;
            song->numberStarsReach = before.level;
            catalog::DatabaseHelper::getInstance().insertListSongs({song});
            // An untouched store counts as 15 diamonds, so adding 7 - 15 = -8 leaves the 7 that
            // the check below expects.
            catalog::GameStats::addToTotals(before.points, before.diamonds - 15);
        }
        ASSERT_EQ(BookingData::read(dir.path(), false), before);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Must come before the stores are opened, as connections that exist already would not
            // get the hook.
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(kill_at_commit::watch));
            BookingData data(dir.path());
            catalog::SongInfoRef song = data.song();
            song->currentScore = 60;
            song->temporaryNumberStarsReach = 3;
            kill_at_commit::killAt = killAt;
            kill_at_commit::armed = true;
            end_of_run::bookRun(*song);
            // Leaves at once, so the child neither goes on with the loop nor reports test results
            // of its own.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // False if a signal ended the child, which would be a crash and not the planned exit.
        ASSERT_TRUE(WIFEXITED(status)) << "killed at commit " << killAt;
        const bool finished = WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || WEXITSTATUS(status) == kill_at_commit::killedCode) << "killed at commit " << killAt;

        for (bool goodCopies : {false, true}) {
            const Stored now = BookingData::read(dir.path(), goodCopies);
            // A mix such as 560 points with 7 diamonds, or the new record with the old totals,
            // matches none of the three and fails.
            EXPECT_TRUE(now == before || now == totalsBooked || now == booked)
                << (goodCopies ? "good copies" : "stores") << " after a kill at commit " << killAt << ": "
                << ::testing::PrintToString(now);
            if (!goodCopies) seen.insert(now);
        }
        if (finished) {
            EXPECT_EQ(BookingData::read(dir.path(), false), booked);
            EXPECT_EQ(BookingData::read(dir.path(), true), booked);
            break;
        }
    }
    // All three stages must have turned up in the main stores. Without the middle one, no kill
    // would have fallen between the totals and the record, and their order would be untested.
    EXPECT_EQ(seen, (std::set<Stored>{before, totalsBooked, booked})) << "a kill between the two bookings";
}

}  // namespace
}  // namespace keyfall::testing
