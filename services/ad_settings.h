#pragma once

#include <string>

#include "services/deployment_settings.h"

namespace keyfall::services {

// The advertising identifiers of a deployment, offered to the ad helpers as an engine service.
struct AdSettings {
    std::string appId;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
    // Nothing requests a banner; the unit stays a placeholder unless a deployment sets one.
    std::string bannerAdUnit;
    std::string secondNetworkPlacementId;

    static AdSettings from(const DeploymentSettings& settings) {
        return {settings.adApplicationId, settings.interstitialAdUnit, settings.rewardedVideoAdUnit,
                settings.bannerAdUnit.empty() ? "unused" : settings.bannerAdUnit, settings.secondNetworkPlacementId};
    }
};

}  // namespace keyfall::services
