/*
 * Builds an engine with two local ad networks and steps it frame by frame, so tests can show ads
 * and close them without real time passing. The constructor registers the networks and settings as
 * services before a helper can be made on the host object. Time moves only through frame, which
 * run and clickClose also use.
 */
#include "tests/services/ad_world.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"

namespace keyfall::services::testing {

AdWorld::AdWorld(double firstFill, double secondFill, ads::LocalAdNetwork::Chance firstChance,
                 ads::LocalAdNetwork::Chance secondChance) {
    engine.setScreenSize(540, 960);
    engine.log().setEcho(false);
    first.emplace(engine,
                  ads::LocalAdSettings{
                      .name = "First network", .interstitialFillRate = firstFill, .rewardedVideoFillRate = firstFill},
                  firstChance ? std::move(firstChance) : ads::LocalAdNetwork::seededChance(1));
    // Without a chance of its own each network gets a fixed seed, 1 or 2, so its draws repeat from
    // run to run. No rewarded fill rate is given here, which leaves that setting at its default.
    second.emplace(engine, ads::LocalAdSettings{.name = "Second network", .interstitialFillRate = secondFill},
                   secondChance ? std::move(secondChance) : ads::LocalAdNetwork::seededChance(2));
    networks.emplace(ads::AdNetworks{*first, *second});
    engine.services().provide(*networks);
    engine.services().provide(settings);
    host = &engine.scene().createObject("MenuWrapper");
}

AdsHelper& AdWorld::makeHelper() {
    // A second call destroys the earlier helper after the new one is built, so references from
    // earlier calls no longer hold.
    helper = std::make_unique<AdsHelper>(*host);
    return *helper;
}

void AdWorld::run(float seconds) {
    // Adding a half rounds to the nearest frame: half a second gives 30, even if the division
    // lands slightly below it.
    int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) frame();
}

void AdWorld::clickClose(const ads::AdCard& card) {
    auto corners = card.closeButton->object().getComponent<ui::RectTransform>()->screenCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the button's centre.
    engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    frame({engine::InputEvent::pointerDown(0, centre)});
    frame({engine::InputEvent::pointerUp(0, centre)});
}

ads::AdCard* AdWorld::card() const {
    // The first network's card wins if both have one visible.
    if (first->visibleCard()) return first->visibleCard();
    return second->visibleCard();
}

ads::LocalAdNetwork::Chance scriptedChance(std::vector<double> draws) {
    // The list and position are shared because the returned function can be copied; each copy then
    // continues the same sequence instead of starting again.
    auto remaining = std::make_shared<std::vector<double>>(std::move(draws));
    auto next = std::make_shared<std::size_t>(0);
    return [remaining, next] {
        if (*next >= remaining->size()) {
            // Records a failure without throwing, so the test runs on with a draw of 1.0 instead
            // of reading past the end.
            ADD_FAILURE() << "more draws than scripted";
            return 1.0;
        }
        return (*remaining)[(*next)++];
    };
}

}  // namespace keyfall::services::testing
