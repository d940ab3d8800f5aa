/*
 * Loads and shows interstitials and rewarded videos for one host object, with a second network's
 * interstitial as the fallback. SDK callbacks do not run the handlers directly: they post to the
 * queue shared by the host's helpers, and the host's pump runs the handlers in its update.
 * Handlers are subscribed before each setup starts loading, so an early result is not missed. The
 * interstitial belongs to this helper and can be replaced or destroyed, while the rewarded video
 * is the SDK's shared instance.
 */
#include "services/ads_helper.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "services/ad_event_pump.h"
#include "services/ad_settings.h"

namespace keyfall::services {

namespace {

// The services are reached through the host's engine, so a helper cannot be built for an object
// outside a scene.
engine::Services& servicesOf(engine::Object& host) {
    engine::Engine* engine = host.engine();
    if (engine == nullptr) throw std::logic_error("an ad helper needs a host object in a scene");
    return engine->services();
}

}  // namespace

AdsHelper::AdsHelper(engine::Object& host)
    : host_(host),
      queue_(AdEventPump::queueOf(host)),
      mobileAds_(servicesOf(host).get<ads::AdNetworks>().mobileAds),
      appId(servicesOf(host).get<AdSettings>().appId),
      rewardedVideoId(servicesOf(host).get<AdSettings>().rewardedVideoAdUnit),
      fbAdsHelper(host),
      interstitialAdUnit_(servicesOf(host).get<AdSettings>().interstitialAdUnit),
      bannerAdUnit_(servicesOf(host).get<AdSettings>().bannerAdUnit) {
    // The SDK is initialised before the first request, which follows at once, so an interstitial
    // is already loading when the constructor returns.
    mobileAds_.initialize(appId);
    RequestInterstitial();
}

// Subscriptions end before the queue is cleared; in the other order, an event arriving in between
// would stay queued with a handler that uses the deleted helper.
AdsHelper::~AdsHelper() {
    interstitialSubscriptions_.clear();
    videoSubscriptions_.clear();
    queue_->forget(this);
}

// The callback holds its own share of the queue and uses `this` as the owner key that forget
// matches. The sender is fixed at subscription, so a handler can tell which ad an event came from.
ads::AdSubscription AdsHelper::relay(ads::AdEvent<const ads::AdEventArgs&>& event, const void* sender,
                                     AdHandler handler) {
    return event.subscribe([this, queue = queue_, sender, handler = std::move(handler)](const ads::AdEventArgs& args) {
        // The arguments are copied, as the SDK's reference need not outlast the callback.
        queue->post(this, [handler, sender, args] { handler(sender, args); });
    });
}

// Old subscriptions go first, so the replaced interstitial posts nothing more.
void AdsHelper::RequestInterstitial() {
    interstitialSubscriptions_.clear();
    interstitial = mobileAds_.createInterstitial(interstitialAdUnit_);
    const void* sender = interstitial.get();
    interstitialSubscriptions_.push_back(relay(
        interstitial->onAdClosed, sender, [this](const void* s, const auto& a) { HandleInterstitialClosed(s, a); }));
    interstitialSubscriptions_.push_back(
        relay(interstitial->onAdFailedToLoad, sender,
              [this](const void* s, const auto& a) { HandleInterstitialFailedLoaded(s, a); }));
    interstitial->loadAd(createAdRequest());
}

// A destroyed interstitial is built anew, an unloaded one is asked to load again with its
// subscriptions kept, and a loaded one is left alone.
void AdsHelper::rerequestAds() {
    if (!interstitial) {
        RequestInterstitial();
    } else if (!interstitial->isLoaded()) {
        interstitial->loadAd(createAdRequest());
    }
}

// The sender may point to an interstitial that is gone, so it is compared but never dereferenced.
void AdsHelper::HandleInterstitialClosed(const void* sender, const ads::AdEventArgs&) {
    // A close that was on its way when the interstitial was replaced or destroyed reloads nothing.
    if (interstitial && sender == interstitial.get()) interstitial->loadAd(createAdRequest());
}

// The first network is not retried here; rerequestAds does that.
void AdsHelper::HandleInterstitialFailedLoaded(const void*, const ads::AdEventArgs&) { fbAdsHelper.LoadInterstitial(); }

// The second network is used only when the first has nothing loaded; with neither ready, nothing
// is shown.
void AdsHelper::showAds() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else if (fbAdsHelper.isInterstitialLoaded()) {
        fbAdsHelper.ShowInterstitial();
    }
}

// Leaves the pointer null, so a repeated call does nothing and rerequestAds starts over with a new
// interstitial.
void AdsHelper::Destroy() {
    if (!interstitial) return;
    interstitialSubscriptions_.clear();
    interstitial->destroy();
    interstitial.reset();
}

void AdsHelper::RequestBanner() {
    bannerView = mobileAds_.createBanner(bannerAdUnit_, ads::AdSize::Banner, ads::AdPosition::Top);
    bannerView->loadAd(createAdRequest());
}

void AdsHelper::setupRewardVideoAds(AdHandler closed, RewardHandler rewarded) {
    rewardBasedVideo = &mobileAds_.rewardedVideo();
    registerVideoAdsEventHandler(std::move(closed), std::move(rewarded));
    requestRewardVideo(rewardedVideoId);
}

void AdsHelper::setupRewardVideoAds(AdHandler loaded, AdHandler closed, RewardHandler rewarded) {
    rewardBasedVideo = &mobileAds_.rewardedVideo();
    registerVideoAdsEventHandler(std::move(loaded), std::move(closed), std::move(rewarded));
    requestRewardVideo(rewardedVideoId);
}

// Clearing first keeps a repeated setup from paying twice: after two setups, one reward event
// still calls one handler.
void AdsHelper::registerVideoAdsEventHandler(AdHandler closed, RewardHandler rewarded) {
    ads::RewardedVideoAd& ad = video();
    videoSubscriptions_.clear();
    videoSubscriptions_.push_back(relay(ad.onAdClosed, &ad, std::move(closed)));
    // Written out because relay takes only events that carry AdEventArgs; the reward is copied
    // into the queue likewise.
    videoSubscriptions_.push_back(ad.onAdRewarded.subscribe(
        [this, queue = queue_, sender = &ad, rewarded = std::move(rewarded)](const ads::Reward& reward) {
            queue->post(this, [rewarded, sender, reward] { rewarded(sender, reward); });
        }));
    rewardBasedEventHandlersSet = true;
}

void AdsHelper::registerVideoAdsEventHandler(AdHandler loaded, AdHandler closed, RewardHandler rewarded) {
    // Must come first: it clears the subscriptions, and a loaded handler added earlier would be
    // lost.
    registerVideoAdsEventHandler(std::move(closed), std::move(rewarded));
    ads::RewardedVideoAd& ad = video();
    videoSubscriptions_.push_back(relay(ad.onAdLoaded, &ad, std::move(loaded)));
}

void AdsHelper::requestRewardVideo(const std::string& adUnitId) { video().loadAd(createAdRequest(), adUnitId); }

void AdsHelper::requestRewardVideo() { requestRewardVideo(rewardedVideoId); }

bool AdsHelper::isRewardVideoLoaded() const { return video().isLoaded(); }

// Does nothing while no video is loaded; isRewardVideoLoaded tells the caller beforehand.
void AdsHelper::showVideoAds() {
    if (video().isLoaded()) video().show();
}

ads::RewardedVideoAd& AdsHelper::video() const {
    // The SDK's instance is shared and always there, so asking before setup answers rather than fails.
    return rewardBasedVideo != nullptr ? *rewardBasedVideo : mobileAds_.rewardedVideo();
}

}  // namespace keyfall::services
