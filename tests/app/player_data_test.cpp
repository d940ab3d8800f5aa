/*
 * Runs the game's player stores through several starts on one temporary data folder and checks
 * what survives between them. The fixture opens the stores, runs a callback while they are open
 * and closes them again, so each start sees just what the previous one left on disk. The tests
 * then lose or empty a store, open the folder twice at once, or leave a broken credentials file.
 * The log belongs to the fixture and gathers messages across the starts of one test.
 */
#include "app/player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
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
        // The stores close when this local goes out of scope. A later start on the same folder
        // depends on that, since a second PlayerData is refused while the first is alive.
        PlayerData data(dir.path(), settings, log);
        data.startCatalog(device, [](const auto&) {});
        play();
    }

    testing::TempDir dir;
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
    bool removed;  // else cut to nothing
};

void PrintTo(const LostStore& lost, std::ostream* out) { *out << lost.name; }

class LostStoreAtStart : public PlayerDataStarts, public ::testing::WithParamInterface<LostStore> {};

TEST_P(LostStoreAtStart, ThePlayerComesBackFromTheGoodCopyAndStaysBack) {
    start([] {
        GameStats::setTotalScore(425);
        GameStats::setTotalDiamonds(10);
        // The flag and the score are first set on the song object, then passed to updateSongInfo
        // to be stored.
        catalog::SongInfoRef bought = DatabaseHelper::getInstance().getSongAt(60);
        bought->isUnlock = true;
        bought->bestScore = 300;
        DatabaseHelper::getInstance().updateSongInfo(*bought);
    });
    start();  // takes the good copies

    const std::filesystem::path file = dir / GetParam().file;
    if (GetParam().removed) {
        std::filesystem::remove(file);
    } else {
        storage::writeWhole(file, {});
    }
    auto expectThePlayer = [] {
        EXPECT_EQ(GameStats::getTotalScore(), 425);
        // The first start left 10 diamonds, and 25 is 15 more, the amount a new folder shows in
        // the last test below. The total must stay 25 on the following start too, so neither the
        // restore nor another start may add 15 again.
        EXPECT_EQ(GameStats::getTotalDiamonds(), 25);
        EXPECT_TRUE(DatabaseHelper::getInstance().getSongAt(60)->isUnlock);
        EXPECT_EQ(DatabaseHelper::getInstance().getSongAt(60)->bestScore, 300);
        EXPECT_EQ(DatabaseHelper::getInstance().getAllSongs().size(), 250u);
    };
    start(expectThePlayer);
    EXPECT_TRUE(log.contains("restored the last good copy"));
    // The start that restored took its good copies from the restored stores, not from empty ones.
    start(expectThePlayer);
}

INSTANTIATE_TEST_SUITE_P(Stores, LostStoreAtStart,
                         ::testing::Values(LostStore{"SongStoreRemoved", "database-1.sqlite", true},
                                           LostStore{"SongStoreEmptied", "database-1.sqlite", false},
                                           LostStore{"PreferencesRemoved", "preferences.sqlite", true},
                                           LostStore{"PreferencesEmptied", "preferences.sqlite", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataStarts, ASecondGameOnTheFolderIsToldThatKeyfallIsRunning) {
    // This one has to stay alive while the second is constructed, or the folder would be free
    // again.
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
    // The JSON stops inside the password string, with no closing quote or brace, so it cannot be
    // parsed.
    storage::writeWhole(dir / "credentials.json", toBytes("{\"PREF_USER_PASSWORD\": \"hunter2"));
    start([] { EXPECT_EQ(GameStats::getTotalDiamonds(), 15); });
    EXPECT_TRUE(log.contains("credentials.json is damaged; kept it as"));
    // The complaint about the damaged file must not quote its contents, because they include the
    // password.
    EXPECT_FALSE(log.contains("hunter2"));
}

}  // namespace
}  // namespace keyfall::app
