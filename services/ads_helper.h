#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "services/facebook_ads_helper.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::services {

class AdEventQueue;

// Interstitials and rewarded videos of the mobile ads SDK, with the second network's interstitial as
// the fallback. A plain object: the song menu wrapper makes one for its own object and keeps it for
// the whole run of the app. It decides nothing about when to show an ad; its callers do.
//
// Every event handler, its own and the caller's, runs on the main thread: the SDKs' events wait in
// the host object's ad event pump until its next update.
class AdsHelper {
public:
    // The loaded and closed handlers of a rewarded video, and the one told of its reward.
    using AdHandler = std::function<void(const void* sender, const ads::AdEventArgs& args)>;
    using RewardHandler = std::function<void(const void* sender, const ads::Reward& reward)>;

private:
    // First, so that the helpers below can be made from them.
    engine::Object& host_;
    std::shared_ptr<AdEventQueue> queue_;
    ads::AdNetwork& mobileAds_;

public:
    // Makes the fallback helper for the same host, initialises the SDK with the application id and
    // requests the first interstitial. The host must be in a scene whose engine offers AdNetworks and
    // AdSettings.
    explicit AdsHelper(engine::Object& host);
    ~AdsHelper();
    AdsHelper(const AdsHelper&) = delete;
    AdsHelper& operator=(const AdsHelper&) = delete;

    // A new interstitial for the interstitial unit, loading.
    void RequestInterstitial();
    ads::AdRequest createAdRequest() const { return ads::AdRequest::Builder().build(); }
    // A load is attempted when no interstitial is ready; a ready one is kept.
    void rerequestAds();
    void HandleInterstitialClosed(const void* sender, const ads::AdEventArgs& args);
    void HandleInterstitialFailedLoaded(const void* sender, const ads::AdEventArgs& args);
    // Shows the first network's interstitial if it is ready, else the second's if that one is; loads
    // nothing.
    void showAds();
    void Destroy();
    void RequestBanner();

    // Takes the SDK's rewarded video, subscribes the handlers and requests a video. Handlers given
    // again replace the earlier ones: an event never reaches two sets of them.
    void setupRewardVideoAds(AdHandler closed, RewardHandler rewarded);
    void setupRewardVideoAds(AdHandler loaded, AdHandler closed, RewardHandler rewarded);
    void registerVideoAdsEventHandler(AdHandler closed, RewardHandler rewarded);
    void registerVideoAdsEventHandler(AdHandler loaded, AdHandler closed, RewardHandler rewarded);
    void requestRewardVideo(const std::string& adUnitId);
    void requestRewardVideo();
    bool isRewardVideoLoaded() const;
    // Shows the rewarded video when one is ready; otherwise nothing.
    void showVideoAds();

    const std::string appId;
    const std::string rewardedVideoId;

    ads::RewardedVideoAd* rewardBasedVideo = nullptr;
    bool rewardBasedEventHandlersSet = false;
    // None before the first request and after Destroy.
    std::unique_ptr<ads::InterstitialAd> interstitial;
    FacebookAdsHelper fbAdsHelper;
    // The banner of RequestBanner, which nothing calls.
    std::unique_ptr<ads::BannerView> bannerView;

private:
    ads::RewardedVideoAd& video() const;
    // The SDK's event, handled on the main thread.
    ads::AdSubscription relay(ads::AdEvent<const ads::AdEventArgs&>& event, const void* sender, AdHandler handler);

    std::string interstitialAdUnit_;
    std::string bannerAdUnit_;
    std::vector<ads::AdSubscription> interstitialSubscriptions_;
    std::vector<ads::AdSubscription> videoSubscriptions_;
};

}  // namespace keyfall::services
