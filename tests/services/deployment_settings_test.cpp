#include "services/deployment_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/support/temp_dir.h"

namespace keyfall::services {
namespace {

TEST(DeploymentSettingsFillRates, AreChancesFromZeroToOneAndUnsetFillOnlyTheRewardedVideos) {
    struct Case {
        const char* json;
        std::optional<double> mobileAds;  // none: the file is refused
        double secondNetwork;
        double rewardedVideo;
    };
    const Case cases[] = {
        {R"({})", 0, 0, 1},
        {R"({"mobileAdsFillRate": 0.5, "secondNetworkFillRate": 0.25, "rewardedVideoFillRate": 0})", 0.5, 0.25, 0},
        {R"({"mobileAdsFillRate": 1})", 1, 0, 1},
        {R"({"mobileAdsFillRate": 1.5})", std::nullopt, 0, 0},
        {R"({"secondNetworkFillRate": -0.1})", std::nullopt, 0, 0},
        {R"({"rewardedVideoFillRate": 2})", std::nullopt, 0, 0},
        {R"({"mobileAdsFillRate": "0.5"})", std::nullopt, 0, 0},
    };
    keyfall::testing::TempDir dir;
    DeploymentSettings defaults;
    defaults.contentBaseUrl = "file:///content/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(dir / "settings.json") << c.json;
        if (!c.mobileAds) {
            EXPECT_THROW(DeploymentSettings::read(dir / "settings.json", defaults), SettingsError);
            continue;
        }
        DeploymentSettings settings = DeploymentSettings::read(dir / "settings.json", defaults);
        EXPECT_EQ(settings.mobileAdsFillRate, *c.mobileAds);
        EXPECT_EQ(settings.secondNetworkFillRate, c.secondNetwork);
        EXPECT_EQ(settings.rewardedVideoFillRate, c.rewardedVideo);
    }
}

TEST(DeploymentSettingsBattle, TakesTheBackendBotAndPasswordAndRefusesAnUnsafeDatabaseOrAMalformedBotId) {
    struct Case {
        const char* json;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"battleDatabaseUrl": "https://battle.example/db/", "botUserId": "104729"})", true},
        {R"({"battleDatabaseUrl": "http://battle.example/db/"})", false},
        {R"({"battleDatabaseUrl": "https://battle.example/db"})", false},
        {R"({"botUserId": "10472"})", false},
        {R"({"botUserId": "10472x"})", false},
        {R"({"botUserId": 104729})", false},
    };
    keyfall::testing::TempDir dir;
    DeploymentSettings defaults;
    defaults.contentBaseUrl = "file:///content/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(dir / "settings.json") << c.json;
        if (!c.accepted) {
            EXPECT_THROW(DeploymentSettings::read(dir / "settings.json", defaults), SettingsError);
            continue;
        }
        DeploymentSettings settings = DeploymentSettings::read(dir / "settings.json", defaults);
        EXPECT_EQ(settings.battleDatabaseUrl, "https://battle.example/db/");
        EXPECT_EQ(settings.botUserId, "104729");
    }
}

}  // namespace
}  // namespace keyfall::services
