/*
 * Runs the program's device services against a headless engine, with a recording clipboard, a
 * recording URL opener and a temporary directory. Constructing DeviceServices is what makes the
 * static and scene-side helpers work: they are made afterwards on a menu object and reach the ad
 * networks, the Android bridge and the analytics log without being handed them. The helpers are
 * therefore used while the DeviceServices lives, and the engine, clipboard and directory are
 * declared before it so that they outlive it.
 */
#include "app/program/device_services.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_system.h"
#include "services/ads_helper.h"
#include "services/android_utils.h"
#include "services/google_analytics_helper.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

TEST(DeviceServices, TheMenuFindsItsAdsBridgeAndAnalyticsWithTheDeploymentsSettings) {
    testing::TempDir dir;
    services::DeploymentSettings settings;
    settings.adApplicationId = "deployment-app";
    settings.mobileAdsFillRate = 0.25;
    settings.secondNetworkFillRate = 0.5;
    settings.rewardedVideoFillRate = 0.75;
    headless::RecordingClipboard clipboard;
    headless::RecordingUrlOpener urls;
    engine::Engine engine;
    engine.log().setEcho(false);
    {
        DeviceServices devices(engine, settings, dir.path(), clipboard, urls);
        // A quarter, a half and three quarters are exact in binary, so plain equality is enough
        // here.
        EXPECT_EQ(devices.mobileAds().settings().interstitialFillRate, 0.25);
        EXPECT_EQ(devices.mobileAds().settings().rewardedVideoFillRate, 0.75);
        EXPECT_EQ(devices.secondNetwork().settings().interstitialFillRate, 0.5);

        engine::Object& menu = engine.scene().createObject("Menu");
        menu.addComponent<services::GoogleAnalyticsHelper>();
        auto ads = std::make_unique<services::AdsHelper>(menu);
        EXPECT_EQ(devices.mobileAds().applicationId(), "deployment-app");
        engine.frame(1.0f / 60);
        EXPECT_EQ(analytics::readAnalyticsLog(dir / DeviceServices::ANALYTICS_FILE).events.size(), 1u);

        services::AndroidUtils::share("", "link");
        EXPECT_EQ(clipboard.texts, (std::vector<std::string>{"link"}));
    }
    // The inner block has destroyed the devices while the engine still lives; the static call now
    // has nothing to reach and throws.
    EXPECT_THROW(services::AndroidUtils::GetVersionCode(), std::logic_error) << "detached when it goes";
    EXPECT_TRUE(engine.scene().roots().empty());
}

// A new player's run ends on the result screen, not under an advertisement; a video asked for is there.
TEST(DeviceServices, UnsetFillRatesPutUpNoInterstitialButKeepARewardedVideoReady) {
    testing::TempDir dir;
    headless::RecordingClipboard clipboard;
    headless::RecordingUrlOpener urls;
    engine::Engine engine;
    engine.log().setEcho(false);
    DeviceServices devices(engine, services::DeploymentSettings{}, dir.path(), clipboard, urls);
    engine::Object& menu = engine.scene().createObject("Menu");
    services::AdsHelper ads(menu);
    ads.setupRewardVideoAds([](const void*, const ads::AdEventArgs&) {}, [](const void*, const ads::Reward&) {});
    // 120 frames of 1/60 second give two seconds of engine time for loading before an
    // advertisement is asked for.
    for (int frame = 0; frame < 120; ++frame) engine.frame(1.0f / 60);

    ads.showAds();
    EXPECT_EQ(devices.mobileAds().visibleCard(), nullptr);
    EXPECT_EQ(devices.secondNetwork().visibleCard(), nullptr);
    EXPECT_GE(devices.secondNetwork().loadsBegun(), 1) << "the fallback was asked too";
    EXPECT_TRUE(ads.isRewardVideoLoaded());
}

}  // namespace
}  // namespace keyfall::app
