/*
 * Drives a local ad network through simulated frames and checks what interstitials, banners and
 * rewarded videos report and put in the scene. A test begins a load, lets frames pass, then looks
 * at the events, the loaded state or the scene nodes, because an answer is due only once the load
 * time has run. Whether a load fills depends on a draw held against a rate, so the tests about
 * filling supply their own draws.
 */
#include "platform/ads/local_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/ad_world.h"

namespace keyfall::services::testing {
namespace {

// What an interstitial of the network reported.
struct Reports {
    std::vector<std::string> events;
    std::vector<ads::AdSubscription> subscriptions;

    // Both handlers capture this and write to events, so a Reports has to stay where it was built,
    // neither copied nor moved, while its subscriptions are alive.
    explicit Reports(ads::InterstitialAd& ad) {
        subscriptions.push_back(ad.onAdLoaded.subscribe([this](const auto&) { events.push_back("loaded"); }));
        subscriptions.push_back(
            ad.onAdFailedToLoad.subscribe([this](const auto& args) { events.push_back("failed: " + args.message); }));
    }
};

TEST(LocalAdNetwork, ALoadFillsWhenItsDrawIsBelowTheFillRate) {
    // Each load takes one draw against a rate of 0.3: 0.29 is below it and fills, 0.3 is equal and
    // does not, 0.0 fills.
    AdWorld world(0.3, 1, scriptedChance({0.29, 0.3, 0.0}));
    auto ad = world.first->createInterstitial("unit");
    Reports reports(*ad);
    for (int load = 0; load < 3; ++load) {
        ad->loadAd({});
        world.run(0.6f);
    }
    EXPECT_EQ(reports.events, (std::vector<std::string>{"loaded", "failed: No fill", "loaded"}));
    EXPECT_TRUE(ad->isLoaded());
}

// The stand-in covers the game with nothing the player did not ask for unless it is told to.
TEST(LocalAdNetwork, EachKindOfAdFillsAtItsOwnRateAndUntoldOnlyTheRewardedVideosFill) {
    struct Case {
        const char* name;
        ads::LocalAdSettings settings;
        bool interstitial;
        bool banner;
        bool video;
    };
    // The draw is fixed at 0.5, so a rate of 1 fills and a rate of 0 does not. The second case
    // sets no rate for banners and still expects one, since banners go by the interstitial rate.
    const Case cases[] = {
        {"untold", {}, false, false, true},
        {"interstitials asked for, videos turned off",
         {.interstitialFillRate = 1, .rewardedVideoFillRate = 0},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine.setScreenSize(540, 960);
        engine.log().setEcho(false);
        ads::LocalAdNetwork network(engine, c.settings, [] { return 0.5; });
        auto interstitial = network.createInterstitial("unit");
        auto banner = network.createBanner("unit", ads::AdSize::Banner, ads::AdPosition::Top);
        bool bannerLoaded = false;
        ads::AdSubscription bannerSubscription =
            banner->onAdLoaded.subscribe([&](const auto&) { bannerLoaded = true; });
        interstitial->loadAd({});
        banner->loadAd({});
        network.rewardedVideo().loadAd({}, "unit");
        for (int frame = 0; frame < 60; ++frame) engine.frame(AdWorld::FRAME);
        EXPECT_EQ(interstitial->isLoaded(), c.interstitial);
        EXPECT_EQ(bannerLoaded, c.banner);
        EXPECT_EQ(network.rewardedVideo().isLoaded(), c.video);
        // A load counts when it begins, so those that do not fill are included.
        EXPECT_EQ(network.loadsBegun(), 3);
    }
}

TEST(LocalAdNetwork, ALoadAnswersAfterTheLoadTimeAndANewerLoadReplacesAnEarlierOne) {
    AdWorld world(1, 1);
    auto ad = world.first->createInterstitial("unit");
    Reports reports(*ad);
    ad->loadAd({});
    world.run(0.3f);
    ad->loadAd({});
    // The second load began at 0.3, so at 0.7 it is 0.4 old, and at 0.85 it is 0.55 old and has
    // answered. The load time must lie between those two ages for the test to hold.
    world.run(0.4f);
    EXPECT_TRUE(reports.events.empty()) << "the first load's answer is dropped, the second's not due yet";
    world.run(0.15f);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"loaded"}));
}

TEST(LocalAdNetwork, AnAdDestroyedWhileShownTakesItsCardDownAndReportsNothingMore) {
    AdWorld world(1, 1);
    auto ad = world.first->createInterstitial("unit");
    int closes = 0;
    ads::AdSubscription closed = ad->onAdClosed.subscribe([&](const auto&) { ++closes; });
    ad->loadAd({});
    world.run(0.6f);
    ad->show();
    ASSERT_TRUE(world.firstShowing());
    ad->destroy();
    world.frame();
    EXPECT_FALSE(world.firstShowing());
    EXPECT_EQ(world.engine.scene().find("AdCard"), nullptr);
    // A destroyed ad ignores further loads: it stays unloaded even after time enough for an
    // answer.
    ad->loadAd({});
    world.run(0.6f);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(closes, 0);
}

TEST(LocalAdNetwork, ABannerRequestPutsAStripUpOnceItLoads) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    ads.RequestBanner();
    EXPECT_EQ(world.engine.scene().find("AdBanner"), nullptr);
    world.run(0.6f);
    EXPECT_NE(world.engine.scene().find("AdBanner/Strip"), nullptr);
    world.helper.reset();
    world.frame();
    EXPECT_EQ(world.engine.scene().find("AdBanner"), nullptr);
}

}  // namespace
}  // namespace keyfall::services::testing
