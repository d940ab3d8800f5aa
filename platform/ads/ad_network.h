#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace keyfall::ads {

// What an ad request carries. The game sends default requests only: no keywords, test devices or
// targeting, so there is nothing in it yet.
struct AdRequest {
    class Builder {
    public:
        AdRequest build() const { return {}; }
    };
};

// What an ad event tells: empty but for a failed load, which carries the network's error text.
struct AdEventArgs {
    std::string message;
};

// What a rewarded video pays, as the network's ad unit names it.
struct Reward {
    std::string type;
    double amount = 0;
};

// Keeps one handler subscribed to an ad event; dropping it unsubscribes. It may outlive the event.
class AdSubscription {
public:
    AdSubscription() = default;
    AdSubscription(std::weak_ptr<void> state, std::function<void()> cancel)
        : state_(std::move(state)), cancel_(std::move(cancel)) {}
    AdSubscription(AdSubscription&& other) noexcept = default;
    AdSubscription& operator=(AdSubscription&& other) noexcept {
        if (this != &other) {
            reset();
            state_ = std::move(other.state_);
            cancel_ = std::move(other.cancel_);
        }
        return *this;
    }
    ~AdSubscription() { reset(); }

    void reset() {
        if (auto alive = state_.lock(); alive && cancel_) cancel_();
        state_.reset();
        cancel_ = nullptr;
    }

private:
    std::weak_ptr<void> state_;
    std::function<void()> cancel_;
};

// One event of an ad object. A network may fire it on any thread; the handlers run on that thread,
// so game code brings them onto the main thread itself.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() : state_(std::make_shared<State>()) {}
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    [[nodiscard]] AdSubscription subscribe(Handler handler) {
        std::lock_guard lock(state_->mutex);
        std::uint64_t id = state_->nextId++;
        state_->handlers.emplace_back(id, std::move(handler));
        std::weak_ptr<State> weak = state_;
        return AdSubscription(state_, [weak, id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->handlers, [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

    // Calls the handlers subscribed when the call began, in the order subscribed.
    void fire(Args... args) const {
        std::vector<std::pair<std::uint64_t, Handler>> calling;
        {
            std::lock_guard lock(state_->mutex);
            calling = state_->handlers;
        }
        for (const auto& entry : calling) entry.second(args...);
    }

    std::size_t handlerCount() const {
        std::lock_guard lock(state_->mutex);
        return state_->handlers.size();
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<std::pair<std::uint64_t, Handler>> handlers;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<State> state_;
};

// A full-screen advertisement shown between screens.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded ad; without one, nothing.
    virtual void show() = 0;
    // Takes the ad off the screen and lets it go; it fires nothing afterwards.
    virtual void destroy() = 0;

    AdEvent<const AdEventArgs&> onAdLoaded;
    AdEvent<const AdEventArgs&> onAdFailedToLoad;
    AdEvent<const AdEventArgs&> onAdOpening;
    AdEvent<const AdEventArgs&> onAdImpression;
    AdEvent<const AdEventArgs&> onAdClicked;
    AdEvent<const AdEventArgs&> onAdClosed;
};

// The network's single rewarded video: a video the player chooses to watch, paying a reward when
// watched to its end.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual void loadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video; without one, nothing.
    virtual void show() = 0;

    AdEvent<const AdEventArgs&> onAdLoaded;
    AdEvent<const AdEventArgs&> onAdFailedToLoad;
    AdEvent<const AdEventArgs&> onAdOpening;
    AdEvent<const AdEventArgs&> onAdStarted;
    // Fires before onAdClosed when the video was watched to its end.
    AdEvent<const Reward&> onAdRewarded;
    AdEvent<const AdEventArgs&> onAdClosed;
};

enum class AdSize { Banner };
enum class AdPosition { Top, Bottom };

// A strip at an edge of the screen.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void destroy() = 0;

    AdEvent<const AdEventArgs&> onAdLoaded;
    AdEvent<const AdEventArgs&> onAdFailedToLoad;
};

// An ad network's SDK, as far as the game uses it. The mobile ads SDK serves every kind; the second
// network serves interstitials, and one without the other kinds throws AdUnsupported for them.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    // The one rewarded video of the network, shared by every caller.
    virtual RewardedVideoAd& rewardedVideo() = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
};

class AdUnsupported : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The two networks the game shows ads from, offered to game code as one engine service.
struct AdNetworks {
    AdNetwork& mobileAds;
    AdNetwork& secondNetwork;
};

}  // namespace keyfall::ads
