#include "app/device_services.h"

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
    settings.mobileAdsFillRate = 0;
    settings.secondNetworkFillRate = 0.5;
    headless::RecordingClipboard clipboard;
    headless::RecordingUrlOpener urls;
    engine::Engine engine;
    engine.log().setEcho(false);
    {
        DeviceServices devices(engine, settings, dir.path(), clipboard, urls);
        EXPECT_EQ(devices.mobileAds().settings().fillRate, 0);
        EXPECT_EQ(devices.secondNetwork().settings().fillRate, 0.5);

        engine::Object& menu = engine.scene().createObject("Menu");
        menu.addComponent<services::GoogleAnalyticsHelper>();
        auto ads = std::make_unique<services::AdsHelper>(menu);
        EXPECT_EQ(devices.mobileAds().applicationId(), "deployment-app");
        engine.frame(1.0f / 60);
        EXPECT_EQ(analytics::readAnalyticsLog(dir / DeviceServices::ANALYTICS_FILE).events.size(), 1u);

        services::AndroidUtils::share("", "link");
        EXPECT_EQ(clipboard.texts, (std::vector<std::string>{"link"}));
    }
    EXPECT_THROW(services::AndroidUtils::GetVersionCode(), std::logic_error) << "detached when it goes";
    EXPECT_TRUE(engine.scene().roots().empty());
}

}  // namespace
}  // namespace keyfall::app
