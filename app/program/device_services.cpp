/*
 * Builds the local ad networks, ad settings, analytics and device bridge, and makes them reachable
 * in two ways: through the engine's service registry and through the static AndroidUtils. Both
 * refer to members of this object, so the destructor undoes the static link and clears the scene
 * before those members go.
 */
#include "app/program/device_services.h"

#include "app/program/sound_output_notice.h"
#include "services/android_utils.h"

namespace keyfall::app {

DeviceServices::DeviceServices(engine::Engine& engine, const services::DeploymentSettings& settings,
                               const std::filesystem::path& dataFolder, system::Clipboard& clipboard,
                               system::UrlOpener& urls)
    : engine_(engine),
      mobileAds_(engine, ads::LocalAdSettings{.name = "Keyfall ads",
                                              .interstitialFillRate = settings.mobileAdsFillRate,
                                              .rewardedVideoFillRate = settings.rewardedVideoFillRate}),
      secondNetwork_(engine, ads::LocalAdSettings{.name = "Keyfall partner ads",
                                                  .interstitialFillRate = settings.secondNetworkFillRate}),
      adSettings_(services::AdSettings::from(settings)),
      analytics_(dataFolder / ANALYTICS_FILE),
      bridge_(engine, clipboard, urls) {
    engine::Services& offered = engine.services();
    offered.provide(networks_);
    offered.provide(adSettings_);
    // Registered under the interface type, so code asking for Analytics finds it without knowing
    // the concrete class.
    offered.provide<analytics::Analytics>(analytics_);
    services::AndroidUtils::attach(bridge_);
    services::AndroidUtils::storeLinkPrefix = settings.storeLinkPrefix;
    noticeSoundOutputChanges(engine);
}

DeviceServices::~DeviceServices() {
    // A destructor's body runs before its members are destroyed, so the bridge is still alive
    // while it is detached and the scene is cleared.
    services::AndroidUtils::detach();
    engine_.scene().clear();
}

}  // namespace keyfall::app
