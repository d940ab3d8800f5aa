#include "catalog/game_stats.h"

#include <gtest/gtest.h>

#include "platform/storage/file_credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

class GameStatsTest : public ::testing::Test {
protected:
    GameStatsTest() {
        GameStats::attach(preferences, credentials, {"com.example.keyfall", "feedback@example.com", "guest-default"});
        GameStats::setCurrentPlayingSong(nullptr);
    }
    testing::TempDir dir;
    storage::PreferenceStore preferences{dir / "preferences.sqlite"};
    storage::FileCredentialStore credentials{dir / "credentials.json"};
};

TEST_F(GameStatsTest, FreshInstallationReadsEveryDefault) {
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
    GameStats::setTotalScore(350);
    GameStats::setTotalScore(350);
    EXPECT_EQ(GameStats::getTotalScore(), 700);
    GameStats::setTotalScore(-700);
    EXPECT_EQ(GameStats::getTotalScore(), 0);
    GameStats::setTotalDiamonds(-3);
    GameStats::increaseBy6Diamonds();
    EXPECT_EQ(GameStats::getTotalDiamonds(), 18);
    GameStats::increase600Points();
    EXPECT_EQ(GameStats::getTotalScore(), 600);
    GameStats::setTotalDiamonds(-20);
    EXPECT_EQ(GameStats::getTotalDiamonds(), -2);
}

TEST_F(GameStatsTest, TotalsAreExactOnlyUpToTwoToTheTwentyFourth) {
    GameStats::setTotalScore(16'777'217);
    EXPECT_EQ(GameStats::getTotalScore(), 16'777'216);
    GameStats::setLastestPlayingSongId(16'777'219);
    EXPECT_EQ(GameStats::getLastestPlayingSongId(), 16'777'220);
}

TEST_F(GameStatsTest, FirstStartFlagIsSetOnlyByAStoredOne) {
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
    GameStats::updateNumberStarReach(3);
    EXPECT_THROW(GameStats::setCurrentScore(10), std::logic_error);
    auto song = std::make_shared<SongInfo>();
    GameStats::setCurrentPlayingSong(song);
    GameStats::setCurrentScore(120);
    GameStats::updateNumberStarReach(4);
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

TEST_F(GameStatsTest, UserPasswordStaysOutOfThePreferenceStore) {
    GameStats::saveUser(battle::UserInfo("user-4242", "Ana", "s3cret-pass", 2, 5, "http://avatars/ana.png"));
    std::optional<battle::UserInfo> user = GameStats::getUserInfo();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->username, "Ana");
    EXPECT_EQ(user->password, "s3cret-pass");
    EXPECT_EQ(user->win, 5);
    EXPECT_EQ(credentials.get(GameStats::PREF_USER_PASSWORD), "s3cret-pass");
    EXPECT_FALSE(preferences.hasKey(GameStats::PREF_USER_PASSWORD));
    std::string stored = toString(storage::readWhole(dir / "preferences.sqlite")) +
                         toString(storage::readWhole(dir / "preferences.sqlite-wal"));
    EXPECT_EQ(stored.find("s3cret-pass"), std::string::npos);

    credentials.erase(GameStats::PREF_USER_PASSWORD);
    EXPECT_EQ(GameStats::getUserInfo()->password, "guest-default");
    GameStats::updateUserName("Bea");
    EXPECT_EQ(GameStats::getUserInfo()->username, "Bea");

    preferences.setString(GameStats::PREF_USER_ID, "");
    EXPECT_FALSE(GameStats::getUserInfo().has_value());
}

}  // namespace
}  // namespace keyfall::catalog
