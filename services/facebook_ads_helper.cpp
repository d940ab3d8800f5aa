/*
 * Runs one interstitial through load, show and reload. The constructor subscribes a handler to
 * each of five events; an event only posts its handler to the host's queue, and isLoaded changes
 * when that posted call runs. The owner makes the first LoadInterstitial call, and after that each
 * closed ad requests the next one.
 */
#include "services/facebook_ads_helper.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "services/ad_event_pump.h"
#include "services/ad_settings.h"

namespace keyfall::services {

namespace {

engine::Engine& engineOf(engine::Object& host) {
    engine::Engine* engine = host.engine();
    if (engine == nullptr) throw std::logic_error("an ad helper needs a host object in a scene");
    return *engine;
}

}  // namespace

FacebookAdsHelper::FacebookAdsHelper(engine::Object& host)
    : log_(engineOf(host).log()), queue_(AdEventPump::queueOf(host)) {
    engine::Services& services = engineOf(host).services();
    interstitialAd = services.get<ads::AdNetworks>().secondNetwork.createInterstitial(
        services.get<AdSettings>().secondNetworkPlacementId);
    on(interstitialAd->onAdLoaded, &FacebookAdsHelper::interstitialLoaded);
    on(interstitialAd->onAdFailedToLoad, &FacebookAdsHelper::interstitialFailedToLoad);
    on(interstitialAd->onAdImpression, &FacebookAdsHelper::interstitialImpression);
    on(interstitialAd->onAdClicked, &FacebookAdsHelper::interstitialClicked);
    on(interstitialAd->onAdClosed, &FacebookAdsHelper::interstitialClosed);
}

// Subscriptions end first so that no new call is posted, then the queue forgets this helper, since
// calls already waiting there hold a raw pointer to it.
FacebookAdsHelper::~FacebookAdsHelper() {
    subscriptions_.clear();
    queue_->forget(this);
}

void FacebookAdsHelper::on(ads::AdEvent<const ads::AdEventArgs&>& event,
                           void (FacebookAdsHelper::*handler)(const ads::AdEventArgs&)) {
    // The queue is captured as a shared pointer and args is copied into the posted call, because
    // the reference may no longer be valid when that call runs.
    subscriptions_.push_back(event.subscribe([this, queue = queue_, handler](const ads::AdEventArgs& args) {
        queue->post(this, [this, handler, args] { (this->*handler)(args); });
    }));
}

void FacebookAdsHelper::LoadInterstitial() { interstitialAd->loadAd(ads::AdRequest::Builder().build()); }

void FacebookAdsHelper::ShowInterstitial() {
    if (!isLoaded) return;
    interstitialAd->show();
    // A second call before the next loaded event therefore does nothing.
    isLoaded = false;
}

void FacebookAdsHelper::interstitialLoaded(const ads::AdEventArgs&) {
    isLoaded = true;
    log_.info("Interstitial ad loaded.");
}

// Nothing is retried here: after a failure, another load needs a new LoadInterstitial call.
void FacebookAdsHelper::interstitialFailedToLoad(const ads::AdEventArgs& args) {
    log_.info("Interstitial ad failed to load with error: " + args.message);
}

void FacebookAdsHelper::interstitialImpression(const ads::AdEventArgs&) {
    log_.info("Interstitial ad logged impression.");
}

void FacebookAdsHelper::interstitialClicked(const ads::AdEventArgs&) { log_.info("Interstitial ad clicked."); }

void FacebookAdsHelper::interstitialClosed(const ads::AdEventArgs&) {
    log_.info("Interstitial ad did close.");
    LoadInterstitial();
}

}  // namespace keyfall::services
