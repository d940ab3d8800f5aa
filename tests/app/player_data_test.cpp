#include "app/player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "services/device_info.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

using catalog::DatabaseHelper;
using catalog::GameStats;

// Starts of the game on one data folder, as the game's commands make them.
class PlayerDataStarts : public ::testing::Test {
protected:
    PlayerDataStarts() { log.setEcho(false); }

    // One start-up of the stores, then `play` while they are open.
    void start(const std::function<void()>& play = [] {}) {
        PlayerData data(folder, settings, log);
        data.startCatalog(device, [](const auto&) {});
        play();
    }

    // A start that buys song 60 with a best score of 300 and earns 425 points and 10 diamonds, and
    // one that takes the good copies of it.
    void playAndKeepGoodCopies() {
        start([] {
            GameStats::setTotalScore(425);
            GameStats::setTotalDiamonds(10);
            catalog::SongInfoRef bought = DatabaseHelper::getInstance().getSongAt(60);
            bought->isUnlock = true;
            bought->bestScore = 300;
            DatabaseHelper::getInstance().updateSongInfo(*bought);
        });
        start();
    }

    static void expectThePlayer() {
        EXPECT_EQ(GameStats::getTotalScore(), 425);
        EXPECT_EQ(GameStats::getTotalDiamonds(), 25);
        EXPECT_TRUE(DatabaseHelper::getInstance().getSongAt(60)->isUnlock);
        EXPECT_EQ(DatabaseHelper::getInstance().getSongAt(60)->bestScore, 300);
        EXPECT_EQ(DatabaseHelper::getInstance().getAllSongs().size(), 250u);
    }

    testing::TempDir dir;
    std::filesystem::path folder = dir.path();
    engine::Log log;
    services::DeploymentSettings settings = [] {
        services::DeploymentSettings made;
        made.contentBaseUrl = "http://content/";
        return made;
    }();
    services::DesktopDeviceInfo device;
};

// What can become of a store file between two starts.
struct LostStore {
    const char* name;
    const char* file;
    std::function<void(const std::filesystem::path&)> befall;
    const char* told;  // what the log says of the store
};

void PrintTo(const LostStore& lost, std::ostream* out) { *out << lost.name; }

void removed(const std::filesystem::path& file) { std::filesystem::remove(file); }
void emptied(const std::filesystem::path& file) { storage::writeWhole(file, {}); }
// Runs SQL on the store as another program would.
std::function<void(const std::filesystem::path&)> edited(std::string sql) {
    return [sql](const std::filesystem::path& file) { storage::Database(file, storage::Synchronous::Full).exec(sql); };
}

class LostStoreAtStart : public PlayerDataStarts, public ::testing::WithParamInterface<LostStore> {};

TEST_P(LostStoreAtStart, ThePlayerComesBackFromTheGoodCopyAndStaysBack) {
    playAndKeepGoodCopies();

    GetParam().befall(dir / GetParam().file);
    start(expectThePlayer);
    EXPECT_TRUE(log.contains(GetParam().told)) << GetParam().told;
    EXPECT_TRUE(log.contains("restored the last good copy"));
    // The start that restored took its good copies from the restored stores, not from damaged ones.
    start(expectThePlayer);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, LostStoreAtStart,
    ::testing::Values(LostStore{"SongStoreRemoved", "database-1.sqlite", removed, "The song store is missing"},
                      LostStore{"SongStoreEmptied", "database-1.sqlite", emptied, "The song store is empty"},
                      LostStore{"PreferencesRemoved", "preferences.sqlite", removed, "The preference store is missing"},
                      LostStore{"PreferencesEmptied", "preferences.sqlite", emptied, "The preference store is empty"},
                      LostStore{"EveryPreferenceAWord", "preferences.sqlite",
                                edited("UPDATE preference SET value = 'lots'"), "holds a value of the wrong type"},
                      LostStore{
                          "DiamondsAFloatBeyondPlay", "preferences.sqlite",
                          edited("UPDATE preference SET kind = 2, value = 1e30 WHERE key = 'PREF_TOTAL_DIAMONDS'"),
                          "PREF_TOTAL_DIAMONDS holds a total below zero or beyond what play can earn"},
                      LostStore{"ScoreBeyondPlay", "preferences.sqlite",
                                edited("UPDATE preference SET value = 1000000000001 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "PREF_TOTAL_SCORES holds a total below zero or beyond what play can earn"},
                      LostStore{"ScoreNegative", "preferences.sqlite",
                                edited("UPDATE preference SET value = -5 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "PREF_TOTAL_SCORES holds a total below zero"},
                      LostStore{"ScoreLower", "preferences.sqlite",
                                edited("UPDATE preference SET value = 1 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "The preference store holds less of the player than its good copy"},
                      LostStore{"DiamondsGone", "preferences.sqlite",
                                edited("DELETE FROM preference WHERE key = 'PREF_TOTAL_DIAMONDS'"),
                                "The preference store holds less of the player than its good copy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataStarts, ASecondGameOnTheFolderIsToldThatKeyfallIsRunning) {
    PlayerData first(dir.path(), settings, log);
    try {
        PlayerData second(dir.path(), settings, log);
        ADD_FAILURE() << "a second game opened the same data folder";
    } catch (const storage::StorageError& e) {
        EXPECT_THAT(e.what(),
                    ::testing::HasSubstr("Keyfall is already running with the data folder " + dir.path().string()));
    }
}

TEST_F(PlayerDataStarts, ADamagedCredentialFileIsSetAsideAndTheGameStarts) {
    // The file holds the password where no Secret Service is offered, as on CI.
    testing::EnvironmentVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    storage::writeWhole(dir / "credentials.json", toBytes("{\"PREF_USER_PASSWORD\": \"hunter2"));
    start([] { EXPECT_EQ(GameStats::getTotalDiamonds(), 15); });
    EXPECT_TRUE(log.contains("credentials.json is damaged; kept it as"));
    EXPECT_FALSE(log.contains("hunter2"));
}

}  // namespace
}  // namespace keyfall::app
