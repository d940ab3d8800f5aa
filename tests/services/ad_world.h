#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_card.h"
#include "platform/ads/local_ad_network.h"
#include "platform/engine/engine.h"
#include "services/ad_settings.h"
#include "services/ads_helper.h"

namespace keyfall::services::testing {

// An engine with the two local ad networks as its ad services and a menu object to host the ad
// helpers, stepped at 60 frames a second. The first network fills its interstitials and its rewarded
// videos at the same rate. Pointer helpers click a card's close button as a player would.
class AdWorld {
public:
    static constexpr float FRAME = 1.0f / 60;

    AdWorld(double firstFill, double secondFill, ads::LocalAdNetwork::Chance firstChance = {},
            ads::LocalAdNetwork::Chance secondChance = {});

    // Makes the helper, as the menu does when it starts.
    AdsHelper& makeHelper();

    void frame(std::vector<engine::InputEvent> events = {}) { engine.frame(FRAME, events); }
    void run(float seconds);
    // Presses and releases the close button of the card on screen: two frames.
    void clickClose(const ads::AdCard& card);
    // The card of either network on screen, or nullptr.
    ads::AdCard* card() const;
    bool firstShowing() const { return first->visibleCard() != nullptr; }
    bool secondShowing() const { return second->visibleCard() != nullptr; }

    engine::Engine engine;
    AdSettings settings{"app-id", "interstitial-unit", "rewarded-unit", "banner-unit", "placement-id"};
    std::optional<ads::LocalAdNetwork> first;
    std::optional<ads::LocalAdNetwork> second;
    std::optional<ads::AdNetworks> networks;
    engine::Object* host = nullptr;
    std::unique_ptr<AdsHelper> helper;
};

// Draws handed out in order, for fills decided draw by draw.
ads::LocalAdNetwork::Chance scriptedChance(std::vector<double> draws);

}  // namespace keyfall::services::testing
