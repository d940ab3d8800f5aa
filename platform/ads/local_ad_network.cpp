/*
 * Plays the part of an ad network with timers, chance draws and AdCard screens. The network and
 * its ads hold the same Shared record, which carries the settings, the draw source and the one
 * full-screen card that may be up. A load goes through LocalLoad, which waits on the engine's
 * scheduler and then draws whether it filled. FullScreen turns a filled load into a card, and the
 * interstitial and the rewarded video translate the card's callbacks into ad events. Banners use
 * LocalLoad directly and put up their strip as soon as a load fills, outside the one-card rule.
 */
#include "platform/ads/local_ad_network.h"

#include <random>

#include "platform/ads/ad_card.h"
#include "platform/engine/engine.h"

namespace keyfall::ads {

// Held by shared_ptr from the network and from each ad, so an ad can still read the settings and
// clear visibleCard after the network has gone. The engine is only referenced, not kept alive.
struct LocalAdNetwork::Shared {
    engine::Engine& engine;
    LocalAdSettings settings;
    Chance chance;
    std::string appId;
    int loadsBegun = 0;
    AdCard* visibleCard = nullptr;
};

namespace {

using Shared = LocalAdNetwork::Shared;

using FillRate = double LocalAdSettings::*;

// One load at a time: a new load drops the answer of the one before it.
class LocalLoad {
public:
    LocalLoad(std::shared_ptr<Shared> shared, std::shared_ptr<bool> alive, FillRate fillRate)
        : shared_(std::move(shared)), alive_(std::move(alive)), fillRate_(fillRate) {}

    // Calls `answer(filled)` after the load time, unless cancelled or the ad has gone by then.
    void begin(std::function<void(bool)> answer) {
        ++shared_->loadsBegun;
        // Each load takes the next number, and its answer counts only while that number is the
        // latest: with loads 1 and 2 pending, the first answer finds ticket_ at 2 and returns.
        std::uint64_t ticket = ++ticket_;
        std::weak_ptr<bool> alive = alive_;
        std::shared_ptr<Shared> shared = shared_;
        shared_->engine.scheduler().invoke(alive_.get(), shared_->settings.loadSeconds,
                                           [this, alive, shared, ticket, answer = std::move(answer)] {
                                               // The lifetime check comes first because ticket_ is
                                               // read through this, which may be gone. A dropped
                                               // load returns before the draw, so it uses up no
                                               // chance value.
                                               if (alive.expired() || ticket != ticket_) return;
                                               // A draw of 0.3 fills at a rate of 0.5 but not at
                                               // 0.3; with draws in [0, 1), rate 0 never fills and
                                               // rate 1 always does.
                                               answer(shared->chance() < shared->settings.*fillRate_);
                                           });
    }
    void cancel() { ++ticket_; }

private:
    std::shared_ptr<Shared> shared_;
    // Its value is not read; what counts is whether it still exists.
    std::shared_ptr<bool> alive_;
    FillRate fillRate_;
    std::uint64_t ticket_ = 0;
};

// What an interstitial and the rewarded video share: loading, showing one card, closing it.
class FullScreen {
public:
    FullScreen(std::shared_ptr<Shared> shared, FillRate fillRate)
        : shared_(std::move(shared)), alive_(std::make_shared<bool>(true)), load_(shared_, alive_, fillRate) {}
    ~FullScreen() { takeDown(); }

    bool loaded() const { return loaded_; }

    void load(std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed) {
        if (destroyed_) return;
        // A new load gives up the ad already in hand, so isLoaded is false until the answer comes.
        loaded_ = false;
        load_.begin([this, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](bool filled) {
            // Set before the callbacks so that a handler of the loaded event can show the ad at
            // once.
            loaded_ = filled;
            if (filled) {
                onLoaded();
            } else {
                onFailed("No fill");
            }
        });
    }

    // Puts the card up when an ad is loaded and no card of this network is up; answers whether it did.
    AdCard* show(const std::string& title, const std::string& line) {
        if (destroyed_ || !loaded_ || shared_->visibleCard != nullptr) return nullptr;
        // Showing uses the ad up; a call turned away above because another card is visible leaves
        // it loaded for a later try.
        loaded_ = false;
        card_ = &AdCard::create(shared_->engine, title, line);
        shared_->visibleCard = card_;
        std::weak_ptr<bool> alive = alive_;
        std::shared_ptr<Shared> shared = shared_;
        AdCard* card = card_;
        // Covers a card destroyed by someone else: both pointers to it are cleared, but no close
        // event fires. The shared record is captured separately because it is needed even when
        // this has gone, and the comparison with card keeps an old card from clearing a newer
        // one's entry.
        card_->onGone = [this, alive, shared, card] {
            if (shared->visibleCard == card) shared->visibleCard = nullptr;
            if (!alive.expired() && card_ == card) card_ = nullptr;
        };
        return card_;
    }

    // Takes the card down; answers whether one was up.
    bool takeDown() {
        if (card_ == nullptr) return false;
        AdCard* card = std::exchange(card_, nullptr);
        card->onCloseClicked = nullptr;
        card->onCountdownEnd = nullptr;
        if (shared_->visibleCard == card) shared_->visibleCard = nullptr;
        card->onGone = nullptr;
        shared_->engine.scene().destroy(card->object());
        return true;
    }

    void destroy() {
        takeDown();
        // Drops an answer still pending, which would otherwise set loaded_ again and fire an
        // event.
        load_.cancel();
        loaded_ = false;
        destroyed_ = true;
    }

    const std::shared_ptr<Shared>& shared() const { return shared_; }

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<bool> alive_;
    // Declared after shared_ and alive_, since the constructor builds it from those two members.
    LocalLoad load_;
    AdCard* card_ = nullptr;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class LocalInterstitial : public InterstitialAd {
public:
    LocalInterstitial(std::shared_ptr<Shared> shared, std::string adUnitId)
        : screen_(std::move(shared), &LocalAdSettings::interstitialFillRate), adUnitId_(std::move(adUnitId)) {}

    void loadAd(const AdRequest&) override {
        screen_.load([this] { onAdLoaded.fire({}); },
                     [this](const std::string& error) { onAdFailedToLoad.fire({error}); });
    }
    bool isLoaded() const override { return screen_.loaded(); }
    void show() override {
        const LocalAdSettings& settings = screen_.shared()->settings;
        AdCard* card = screen_.show(settings.name, "Interstitial " + adUnitId_);
        if (card == nullptr) return;
        card->closableAfter = settings.interstitialClosableAfter;
        card->onCloseClicked = [this] {
            screen_.takeDown();
            onAdClosed.fire({});
        };
        onAdOpening.fire({});
        onAdImpression.fire({});
    }
    void destroy() override { screen_.destroy(); }

private:
    FullScreen screen_;
    std::string adUnitId_;
};

class LocalRewardedVideo : public RewardedVideoAd {
public:
    explicit LocalRewardedVideo(std::shared_ptr<Shared> shared)
        : screen_(std::move(shared), &LocalAdSettings::rewardedVideoFillRate) {}

    void loadAd(const AdRequest&, const std::string& adUnitId) override {
        adUnitId_ = adUnitId;
        screen_.load([this] { onAdLoaded.fire({}); },
                     [this](const std::string& error) { onAdFailedToLoad.fire({error}); });
    }
    bool isLoaded() const override { return screen_.loaded(); }
    void show() override {
        const LocalAdSettings& settings = screen_.shared()->settings;
        AdCard* card = screen_.show(settings.name + ": rewarded video",
                                    "Reward in " + std::to_string(static_cast<int>(settings.videoSeconds)) + " s");
        if (card == nullptr) return;
        // closableAfter stays 0, so the player can close at once. With videoSeconds at 0 the card
        // runs no countdown and pays nothing; it stays up until closed.
        card->countdownSeconds = settings.videoSeconds;
        // Closed early: no reward.
        card->onCloseClicked = [this] {
            screen_.takeDown();
            onAdClosed.fire({});
        };
        card->onCountdownEnd = [this] {
            Reward reward = screen_.shared()->settings.reward;
            screen_.takeDown();
            onAdRewarded.fire(reward);
            onAdClosed.fire({});
        };
        onAdOpening.fire({});
        onAdStarted.fire({});
    }

private:
    FullScreen screen_;
    std::string adUnitId_;
};

class LocalBanner : public BannerView {
public:
    LocalBanner(std::shared_ptr<Shared> shared, std::string adUnitId, AdPosition position)
        : shared_(std::move(shared)),
          alive_(std::make_shared<bool>(true)),
          load_(shared_, alive_, &LocalAdSettings::interstitialFillRate),
          adUnitId_(std::move(adUnitId)),
          top_(position == AdPosition::Top) {}
    ~LocalBanner() override { destroy(); }

    void loadAd(const AdRequest&) override {
        load_.begin([this](bool filled) {
            if (!filled) {
                onAdFailedToLoad.fire({"No fill"});
                return;
            }
            // A further filled load keeps the strip that is up and only fires the event; a failed
            // one leaves it standing too.
            if (strip_ == nullptr) {
                strip_ = &AdCard::createStrip(shared_->engine, shared_->settings.name + " banner", top_);
                strip_->onGone = [this, alive = std::weak_ptr<bool>(alive_)] {
                    if (!alive.expired()) strip_ = nullptr;
                };
            }
            onAdLoaded.fire({});
        });
    }
    // Unlike a full-screen ad, a banner can load again after this and then gets a new strip.
    void destroy() override {
        load_.cancel();
        if (AdCard* strip = std::exchange(strip_, nullptr)) {
            strip->onGone = nullptr;
            shared_->engine.scene().destroy(strip->object());
        }
    }

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<bool> alive_;
    LocalLoad load_;
    std::string adUnitId_;
    bool top_;
    AdCard* strip_ = nullptr;
};

}  // namespace

LocalAdNetwork::Chance LocalAdNetwork::seededChance(std::uint32_t seed) {
    // The generator sits behind a shared_ptr so that copies of the returned function continue one
    // sequence rather than each repeating it.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<double>(0, 1)(*generator); };
}

LocalAdNetwork::LocalAdNetwork(engine::Engine& engine, LocalAdSettings settings, Chance chance)
    // Braces, not make_shared's parentheses: clang 14, which builds the fuzz targets, makes no aggregate
    // from those.
    : shared_(std::make_shared<Shared>(Shared{
          .engine = engine,
          .settings = std::move(settings),
          .chance = chance ? std::move(chance) : seededChance(std::random_device{}()),
          .appId = {},
      })),
      rewarded_(std::make_unique<LocalRewardedVideo>(shared_)) {}

// Takes the rewarded video along, and its card if one is up; interstitials and banners live on
// with their own hold on Shared.
LocalAdNetwork::~LocalAdNetwork() = default;

// The id is only stored; loading does not depend on it.
void LocalAdNetwork::initialize(const std::string& appId) { shared_->appId = appId; }

std::unique_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(const std::string& adUnitId) {
    return std::make_unique<LocalInterstitial>(shared_, adUnitId);
}

RewardedVideoAd& LocalAdNetwork::rewardedVideo() { return *rewarded_; }

std::unique_ptr<BannerView> LocalAdNetwork::createBanner(const std::string& adUnitId, AdSize, AdPosition position) {
    return std::make_unique<LocalBanner>(shared_, adUnitId, position);
}

const LocalAdSettings& LocalAdNetwork::settings() const { return shared_->settings; }

const std::string& LocalAdNetwork::applicationId() const { return shared_->appId; }

int LocalAdNetwork::loadsBegun() const { return shared_->loadsBegun; }

AdCard* LocalAdNetwork::visibleCard() const { return shared_->visibleCard; }

}  // namespace keyfall::ads
