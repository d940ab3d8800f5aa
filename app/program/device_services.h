#pragma once

#include <filesystem>

#include "platform/ads/ad_network.h"
#include "platform/ads/local_ad_network.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/engine/engine.h"
#include "services/ad_settings.h"
#include "services/deployment_settings.h"
#include "services/desktop_device_bridge.h"

namespace keyfall::system {
class Clipboard;
class UrlOpener;
}  // namespace keyfall::system

namespace keyfall::app {

// The desktop's stand-ins for the phone's ad networks, device bridge and analytics SDK, offered to the
// engine as services and attached to AndroidUtils; a lost sound device is told in a toast through them.
// Make it after the engine; when it goes it takes the scene's objects with it first, since they may hold
// its ads.
class DeviceServices {
public:
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    DeviceServices(engine::Engine& engine, const services::DeploymentSettings& settings,
                   const std::filesystem::path& dataFolder, system::Clipboard& clipboard, system::UrlOpener& urls);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    ads::LocalAdNetwork& mobileAds() { return mobileAds_; }
    ads::LocalAdNetwork& secondNetwork() { return secondNetwork_; }
    analytics::JsonLinesAnalytics& analytics() { return analytics_; }
    services::DesktopDeviceBridge& bridge() { return bridge_; }

private:
    engine::Engine& engine_;
    ads::LocalAdNetwork mobileAds_;
    ads::LocalAdNetwork secondNetwork_;
    ads::AdNetworks networks_{mobileAds_, secondNetwork_};
    services::AdSettings adSettings_;
    analytics::JsonLinesAnalytics analytics_;
    services::DesktopDeviceBridge bridge_;
};

}  // namespace keyfall::app
