/*
 * Exercises the static GameStats functions over a preference store and a credential store in a
 * temporary folder. Most cases set a value through GameStats and read it back; others write
 * straight into the preference store to produce states the setters would refuse, then check what
 * the getters make of them. Attaching matters beyond choosing the stores, because it also converts
 * totals kept as floats. Since the state is static, the fixture attaches anew and clears the
 * current song before each test.
 */
#include "catalog/game_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "platform/storage/file_credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

class GameStatsTest : public ::testing::Test {
protected:
    GameStatsTest() {
        // The third text is the password getUserInfo() falls back to when the credential store has
        // none.
        GameStats::attach(preferences, credentials, {"com.example.keyfall", "feedback@example.com", "guest-default"});
        // The current song is static and would otherwise carry over from an earlier test in the
        // same process; the test of the run's score needs to begin without one.
        GameStats::setCurrentPlayingSong(nullptr);
    }
    testing::TempDir dir;
    storage::PreferenceStore preferences{dir / "preferences.sqlite"};
    storage::FileCredentialStore credentials{dir / "credentials.json"};
};

TEST_F(GameStatsTest, FreshInstallationReadsEveryDefault) {
    // The 15 diamonds are a default given on reading; nothing is stored for them yet.
    EXPECT_EQ(GameStats::getTotalDiamonds(), 15);
    EXPECT_EQ(GameStats::getTotalScore(), 0);
    EXPECT_TRUE(GameStats::isSoundOn());
    EXPECT_TRUE(GameStats::isFirstTimeInit());
    EXPECT_EQ(GameStats::getCurrentVersionCode(), 0);
    EXPECT_EQ(GameStats::getLastestPlayingSongId(), 1);
    EXPECT_TRUE(GameStats::canAskRatingAgain());
    EXPECT_FALSE(GameStats::getUserInfo().has_value());
    EXPECT_EQ(GameStats::packageName, "com.example.keyfall");
    EXPECT_EQ(GameStats::feedbackEmail, "feedback@example.com");
}

TEST_F(GameStatsTest, SettersAddToTheStoredTotals) {
    // Despite its name the setter adds its argument, so two calls with 350 give 700.
    GameStats::setTotalScore(350);
    GameStats::setTotalScore(350);
    EXPECT_EQ(GameStats::getTotalScore(), 700);
    GameStats::setTotalScore(-700);
    EXPECT_EQ(GameStats::getTotalScore(), 0);
    // From the default: 15 - 3 = 12, and 6 more make 18.
    GameStats::setTotalDiamonds(-3);
    GameStats::increaseBy6Diamonds();
    EXPECT_EQ(GameStats::getTotalDiamonds(), 18);
    GameStats::increase600Points();
    EXPECT_EQ(GameStats::getTotalScore(), 600);
    // 18 - 20 would be -2, and the total stops at 0.
    GameStats::setTotalDiamonds(-20);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 0) << "a total is never negative";
}

// A sum saturates at both ends of the totals, however large the amount: no overflow, never negative.
TEST_F(GameStatsTest, SumsSaturateWithinTheTotals) {
    // The extreme amounts would overflow a 64-bit integer if they were simply added to a large
    // total and limited afterwards, so the limit has to be applied without forming that sum.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t total;
        std::int64_t added;
        std::int64_t kept;
    };
    const Case cases[] = {
        {GameStats::MAX_TOTAL, 6, GameStats::MAX_TOTAL},
        {GameStats::MAX_TOTAL - 2, 6, GameStats::MAX_TOTAL},
        {600, most, GameStats::MAX_TOTAL},
        {GameStats::MAX_TOTAL, most, GameStats::MAX_TOTAL},
        {600, -601, 0},
        {600, least, 0},
        {0, least, 0},
        {GameStats::MAX_TOTAL, least, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " + " + std::to_string(c.added));
        // Written past the setters, so that each case begins at exactly its total whatever the
        // previous one left.
        preferences.setInt64(GameStats::PREF_TOTAL_SCORES, c.total);
        preferences.setInt64(GameStats::PREF_TOTAL_DIAMONDS, c.total);
        GameStats::setTotalScore(c.added);
        // Diamonds go through addToTotals() and the score through setTotalScore(), so both ways of
        // adding are held to the same limits. The 0 leaves the score just checked as it is.
        GameStats::addToTotals(0, c.added);
        EXPECT_EQ(GameStats::getTotalScore(), c.kept);
        EXPECT_EQ(GameStats::getTotalDiamonds(), c.kept);
    }
}

TEST_F(GameStatsTest, TotalsStayExactWhereAFloatWouldRound) {
    struct Case {
        std::int64_t total;
        std::int64_t added;
    };
    const Case cases[] = {
        {16'777'216, 1},       // 2^24: a float can no longer add 1
        {2'147'483'648, 100},  // 2^31: a float adds nothing below 128
        {GameStats::MAX_TOTAL - 7, 3},
    };
    for (const Case& c : cases) {
        // The setters add, so the total is reached by adding its distance from the present one.
        GameStats::setTotalScore(c.total - GameStats::getTotalScore());
        GameStats::setTotalDiamonds(c.total - GameStats::getTotalDiamonds());
        GameStats::addToTotals(c.added, c.added);
        EXPECT_EQ(GameStats::getTotalScore(), c.total + c.added);
        EXPECT_EQ(GameStats::getTotalDiamonds(), c.total + c.added);
        // The score steps back while the diamonds go up a second time. From 16,777,216 with 1
        // added, the score returns to 16,777,216 and the diamonds reach 16,777,218. In the last
        // case MAX_TOTAL - 7 + 2 * 3 is MAX_TOTAL - 1, so the upper limit never hides a rounding
        // error.
        GameStats::setTotalScore(-c.added);
        GameStats::setTotalDiamonds(c.added);
        EXPECT_EQ(GameStats::getTotalScore(), c.total);
        EXPECT_EQ(GameStats::getTotalDiamonds(), c.total + 2 * c.added);
    }
}

TEST_F(GameStatsTest, LastSongIdIsExactOnlyUpToTwoToTheTwentyFourth) {
    // The id passes through a float. Above 2^24 a float holds only even integers, and 16,777,219
    // lies midway between two of them; the tie goes to the one with the even significand,
    // 16,777,220.
    GameStats::setLastestPlayingSongId(16'777'219);
    EXPECT_EQ(GameStats::getLastestPlayingSongId(), 16'777'220);
}

// A store written before the totals were integers keeps the player's totals, read once.
TEST_F(GameStatsTest, FloatTotalsOfAStoreFromBeforeAreKeptAsIntegers) {
    struct Case {
        float stored;
        std::int64_t kept;
    };
    const Case cases[] = {
        {425.0f, 425},
        {2.5e9f, 2'500'000'000},
        {425.9f, 425},  // as the old code showed it
        // Start-up refuses a store with such totals; one that was never checked stays within them.
        {-20.0f, 0},
        {1e30f, GameStats::MAX_TOTAL},
    };
    for (const Case& c : cases) {
        // Puts floats over the integers the previous round left, so that the attach() below has
        // something to convert each time. Fractions are cut off, not rounded: 425.9 becomes 425.
        preferences.setFloat(GameStats::PREF_TOTAL_SCORES, c.stored);
        preferences.setFloat(GameStats::PREF_TOTAL_DIAMONDS, c.stored);
        GameStats::attach(preferences, credentials, {"com.example.keyfall", "feedback@example.com", "guest-default"});
        EXPECT_EQ(GameStats::getTotalScore(), c.kept) << c.stored;
        EXPECT_EQ(GameStats::getTotalDiamonds(), c.kept) << c.stored;
        EXPECT_EQ(preferences.getInt64(GameStats::PREF_TOTAL_SCORES, 0), c.kept) << "stored as an integer";
        // NAN is the default here, so a result that is not finite means no float is stored under
        // the key any more.
        EXPECT_FALSE(std::isfinite(preferences.getFloat(GameStats::PREF_TOTAL_SCORES, NAN))) << "the float is gone";
    }

    // Once moved, a later start leaves them alone.
    GameStats::setTotalScore(-1);
    GameStats::attach(preferences, credentials, {"com.example.keyfall", "feedback@example.com", "guest-default"});
    EXPECT_EQ(GameStats::getTotalScore(), GameStats::MAX_TOTAL - 1);
}

TEST_F(GameStatsTest, AStoreWithoutTotalsKeepsItsDefaults) {
    GameStats::attach(preferences, credentials, {"com.example.keyfall", "feedback@example.com", "guest-default"});
    // Attaching must not write totals that were not there: a stored 0 would replace the default of
    // 15 diamonds.
    EXPECT_FALSE(preferences.hasKey(GameStats::PREF_TOTAL_SCORES));
    EXPECT_FALSE(preferences.hasKey(GameStats::PREF_TOTAL_DIAMONDS));
    EXPECT_EQ(GameStats::getTotalDiamonds(), 15);
}

TEST_F(GameStatsTest, FirstStartFlagIsSetOnlyByAStoredOne) {
    // Values other than 1 read as cleared, whereas a missing key reads as set, as on a fresh
    // installation.
    for (int stored : {0, 2, -1}) {
        preferences.setInt(GameStats::PREF_FIRSTTIME_INITILIZE1, stored);
        EXPECT_FALSE(GameStats::isFirstTimeInit()) << stored;
    }
    GameStats::resetFirstTimeInit();
    EXPECT_TRUE(GameStats::isFirstTimeInit());
    GameStats::toggleFirstTimeInit();
    EXPECT_FALSE(GameStats::isFirstTimeInit());
}

TEST_F(GameStatsTest, CurrentSongTakesTheRunsScoreAndLevel) {
    // With no current song the star count is quietly ignored, but setting a score throws.
    GameStats::updateNumberStarReach(3);
    EXPECT_THROW(GameStats::setCurrentScore(10), std::logic_error);
    auto song = std::make_shared<SongInfo>();
    GameStats::setCurrentPlayingSong(song);
    GameStats::setCurrentScore(120);
    GameStats::updateNumberStarReach(4);
    // GameStats shares the caller's SongInfo, so the run's results are visible through this
    // pointer without asking for the song again.
    EXPECT_EQ(song->currentScore, 120);
    EXPECT_EQ(song->temporaryNumberStarsReach, 4);
}

TEST_F(GameStatsTest, MenuTabIsRememberedInMemory) {
    GameStats::showSearch();
    EXPECT_TRUE(GameStats::isShowSearchh());
    EXPECT_FALSE(GameStats::isShowMusic());
    GameStats::showHome();
    EXPECT_TRUE(GameStats::isShowHome());
}

TEST_F(GameStatsTest, VolumesAreStoredClampedToTheirRange) {
    EXPECT_EQ(GameStats::getMusicVolume(), 100);
    EXPECT_EQ(GameStats::getEffectsVolume(), 100);
    GameStats::setMusicVolume(130);
    GameStats::setEffectsVolume(-10);
    EXPECT_EQ(GameStats::getMusicVolume(), 100);
    EXPECT_EQ(GameStats::getEffectsVolume(), 0);
    // Bypasses the setter to show that the getter limits the value too.
    preferences.setInt(GameStats::PREF_MUSIC_VOLUME, 900);  // a store edited by hand
    EXPECT_EQ(GameStats::getMusicVolume(), 100);
}

TEST_F(GameStatsTest, AStoreWithAKeyOnTwoLanesGivesTheDefaultKeys) {
    // Lanes run from 0 to 3, so 4 is refused, and so is a key code of 0.
    EXPECT_FALSE(GameStats::bindLaneKey(4, 'a'));
    EXPECT_FALSE(GameStats::bindLaneKey(0, 0));
    ASSERT_TRUE(GameStats::bindLaneKey(2, 'a'));
    EXPECT_EQ(GameStats::getLaneKeys(), (GameStats::LaneKeyCodes{'d', 'f', 'a', 'k'}));
    // Lane 2 already has this key, and bindLaneKey() is bypassed to put it on lane 0 as well. The
    // whole set then falls back to the defaults, including the valid binding of lane 2.
    preferences.setInt(std::string(GameStats::PREF_LANE_KEY_PREFIX) + "0", 'a');
    EXPECT_EQ(GameStats::getLaneKeys(), GameStats::DEFAULT_LANE_KEYS);
}

TEST_F(GameStatsTest, AStoredLaneKeyNoPlayerCouldBindGivesTheDefaultKeys) {
    // The element type is spelled out because a braced list mixing char and int has no type the
    // loop could deduce.
    for (std::int32_t stored : std::initializer_list<std::int32_t>{'A', ' ', 0xff, 300, 0x110000, INT32_MAX}) {
        preferences.setInt(std::string(GameStats::PREF_LANE_KEY_PREFIX) + "1", stored);
        EXPECT_EQ(GameStats::getLaneKeys(), GameStats::DEFAULT_LANE_KEYS) << stored;
        // Reading and binding must agree on what counts as a key, so each value is tried both
        // ways.
        EXPECT_FALSE(GameStats::bindLaneKey(2, stored)) << stored;
    }
}

TEST_F(GameStatsTest, AGamepadsFaceButtonsAndDpadBindButNotItsStartOrBack) {
    using engine::Key;
    for (Key button :
         {Key::PadA, Key::PadB, Key::PadX, Key::PadY, Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight}) {
        // Each button replaces the one before it on the same lane, so the eight never clash with
        // each other.
        EXPECT_TRUE(GameStats::bindLaneKey(1, static_cast<std::int32_t>(button))) << static_cast<int>(button);
        EXPECT_EQ(GameStats::getLaneKeys()[1], static_cast<std::int32_t>(button));
    }
    for (Key button : {Key::PadStart, Key::PadBack}) {
        EXPECT_FALSE(GameStats::bindLaneKey(2, static_cast<std::int32_t>(button))) << static_cast<int>(button);
    }
    // A refused binding leaves the lane's earlier key in place, here the default.
    EXPECT_EQ(GameStats::getLaneKeys()[2], 'j');
}

TEST_F(GameStatsTest, TheWindowsPlaceIsKeptAndAMangledOneIsNone) {
    EXPECT_FALSE(GameStats::getWindowPlace().has_value());
    GameStats::setWindowPlace({-40, 120, 540, 960});
    // The first two numbers may be negative. The third and fourth must be above zero, and there
    // must be exactly four, as the mangled texts below show.
    EXPECT_EQ(GameStats::getWindowPlace(), (std::array<std::int32_t, 4>{-40, 120, 540, 960}));
    for (const char* stored : {"", "1 2 3", "1 2 3 4 5", "1 2 0 960", "a b c d", "1 2 540 -3"}) {
        preferences.setString(GameStats::PREF_WINDOW_PLACE, stored);
        EXPECT_FALSE(GameStats::getWindowPlace().has_value()) << '"' << stored << '"';
    }
}

TEST_F(GameStatsTest, UserPasswordStaysOutOfThePreferenceStore) {
    GameStats::saveUser(battle::UserInfo("user-4242", "Ana", "s3cret-pass", 2, 5, "http://avatars/ana.png"));
    std::optional<battle::UserInfo> user = GameStats::getUserInfo();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->username, "Ana");
    EXPECT_EQ(user->password, "s3cret-pass");
    EXPECT_EQ(user->win, 5);
    EXPECT_EQ(credentials.get(GameStats::PREF_USER_PASSWORD), "s3cret-pass");
    EXPECT_FALSE(preferences.hasKey(GameStats::PREF_USER_PASSWORD));
    // SQLite's write-ahead log can hold recent writes that have not reached the main file, so
    // searching the main file alone could miss the password.
    std::string stored = toString(storage::readWhole(dir / "preferences.sqlite")) +
                         toString(storage::readWhole(dir / "preferences.sqlite-wal"));
    EXPECT_EQ(stored.find("s3cret-pass"), std::string::npos);

    credentials.erase(GameStats::PREF_USER_PASSWORD);
    // The account survives the loss of its password and gets the default handed to attach().
    EXPECT_EQ(GameStats::getUserInfo()->password, "guest-default");
    GameStats::updateUserName("Bea");
    EXPECT_EQ(GameStats::getUserInfo()->username, "Bea");

    // An empty id counts as no user, even though the name is still stored.
    preferences.setString(GameStats::PREF_USER_ID, "");
    EXPECT_FALSE(GameStats::getUserInfo().has_value());
}

}  // namespace
}  // namespace keyfall::catalog
