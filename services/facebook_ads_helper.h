#pragma once

#include <memory>
#include <vector>

#include "platform/ads/ad_network.h"

namespace keyfall::engine {
class Log;
class Object;
}  // namespace keyfall::engine

namespace keyfall::services {

class AdEventQueue;

// The second network's interstitial, the fallback when the first network has none. Its events reach
// it through the host object's ad event pump, on the main thread.
class FacebookAdsHelper {
public:
    // Creates the interstitial for the placement id without loading it. The host must be in a scene
    // whose engine offers AdNetworks and AdSettings.
    explicit FacebookAdsHelper(engine::Object& host);
    ~FacebookAdsHelper();
    FacebookAdsHelper(const FacebookAdsHelper&) = delete;
    FacebookAdsHelper& operator=(const FacebookAdsHelper&) = delete;

    void LoadInterstitial();
    bool isInterstitialLoaded() const { return isLoaded; }
    // Shows the loaded interstitial and clears the flag; without one, nothing.
    void ShowInterstitial();

    std::unique_ptr<ads::InterstitialAd> interstitialAd;
    // True from its loaded event to its next show.
    bool isLoaded = false;

private:
    // Subscribes a handler that runs on the main thread.
    void on(ads::AdEvent<const ads::AdEventArgs&>& event, void (FacebookAdsHelper::*handler)(const ads::AdEventArgs&));
    void interstitialLoaded(const ads::AdEventArgs& args);
    void interstitialFailedToLoad(const ads::AdEventArgs& args);
    void interstitialImpression(const ads::AdEventArgs& args);
    void interstitialClicked(const ads::AdEventArgs& args);
    void interstitialClosed(const ads::AdEventArgs& args);

    engine::Log& log_;
    std::shared_ptr<AdEventQueue> queue_;
    std::vector<ads::AdSubscription> subscriptions_;
};

}  // namespace keyfall::services
