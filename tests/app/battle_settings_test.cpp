#include "battle/battle_settings.h"

#include <gtest/gtest.h>

#include "app/program/player_data.h"
#include "battle/multiplayer_constant.h"
#include "battle/user_battle.h"
#include "battle/user_info.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

TEST(BattleSettings, TheGameHandsTheDeploymentsBattleValuesOverAtStartUp) {
    testing::TempDir dir;
    services::DeploymentSettings settings;
    settings.battleDatabaseUrl = "https://battle.example/db/";
    settings.battleStorageUrl = "battle-bucket.example";
    settings.botUserId = "104729";
    settings.defaultUserPassword = "guest-default";
    engine::Log log;
    log.setEcho(false);
    {
        PlayerData data(dir.path(), settings, log);
        EXPECT_EQ(battle::MultiplayerConstant::BACKEND_DATABASE_URL(), "https://battle.example/db/");
        EXPECT_EQ(battle::MultiplayerConstant::BACKEND_STORAGE_URL(), "battle-bucket.example");
        EXPECT_TRUE(battle::UserBattle("104729", "Bot", 0, true, battle::UserBattle::STATE_READY).isBot());

        const battle::UserInfo guest = battle::UserInfo::generateRandomUser("abcdef1234");
        EXPECT_EQ(guest.password, "guest-default");
        data.preferences().setString(catalog::GameStats::PREF_USER_ID, guest.userId);
        EXPECT_EQ(catalog::GameStats::getUserInfo()->password, guest.password)
            << "a stored user without a password gets the same default";
    }
    battle::configure({});
}

}  // namespace
}  // namespace keyfall::app
