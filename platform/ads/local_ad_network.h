#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_network.h"

namespace keyfall::engine {
class Engine;
}

namespace keyfall::ads {

class AdCard;

// How a local network behaves.
struct LocalAdSettings {
    std::string name = "Local ads";
    // The chances, 0 to 1, that a load gets an ad; the rest fail with "No fill". Unless told
    // otherwise the stand-in puts up nothing on its own (interstitials, banners), while the rewarded
    // videos a player asks for are there.
    double interstitialFillRate = 0;  // interstitials and banners
    double rewardedVideoFillRate = 1;
    // Game time a load takes before it answers.
    float loadSeconds = 0.5f;
    // An interstitial can be closed this long after it went up.
    float interstitialClosableAfter = 1;
    // A rewarded video pays when it has run this long.
    float videoSeconds = 5;
    Reward reward{"coins", 1};
};

// An ad network that serves its ads from the game itself, for the desktop and for tests. An
// interstitial is a full-screen card that can be closed after a second; a rewarded video is a card
// counting down five seconds that pays its reward and closes when the count runs out, and that the
// player can close earlier without the reward. Whether a load fills is drawn from `chance` against the
// fill rate of its kind of ad. Every event fires on the main thread, from a frame of the engine.
//
// Its ads stay safe to use and to drop after the network or the engine has gone.
class LocalAdNetwork : public AdNetwork {
public:
    // Draws in [0, 1); a load fills when its draw is below the fill rate.
    using Chance = std::function<double()>;
    static Chance seededChance(std::uint32_t seed);

    // Without a chance source the draws come from a generator seeded by the system.
    LocalAdNetwork(engine::Engine& engine, LocalAdSettings settings, Chance chance = {});
    ~LocalAdNetwork() override;

    void initialize(const std::string& appId) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    RewardedVideoAd& rewardedVideo() override;
    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

    const LocalAdSettings& settings() const;
    // The application id given to initialize; empty before.
    const std::string& applicationId() const;
    // Loads begun by every ad of this network, for those who watch what is asked of it.
    int loadsBegun() const;
    // The card on screen, shown by an ad of this network, or nullptr.
    AdCard* visibleCard() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<RewardedVideoAd> rewarded_;
};

}  // namespace keyfall::ads
