/*
 * Runs the ads helper against two simulated networks, each given a fill chance, and checks which
 * card goes up, when loads begin and which events reach the caller. Loads and events arrive later
 * than the call that caused them, so the tests let simulated time pass with run or frame before
 * they look. The interstitial tests follow the cycle of load, show, close and reload; the
 * rewarded-video tests follow the caller's handlers through VideoCalls. The last tests cover a
 * helper that goes away with events pending and one that cannot be built.
 */
#include "services/ads_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/ui/widgets/button.h"
#include "services/ad_event_pump.h"
#include "tests/services/ad_world.h"

namespace keyfall::services::testing {
namespace {

// Long enough for a load of each network in turn to answer and its event to be delivered.
constexpr float SETTLE = 1.5f;

// One row of fill chances and what must follow. Chances of 0 and 1 leave nothing to luck. With 0
// and 1, the first network's load fails, the second is asked once, and showAds puts up the
// second's card: secondShown is true and secondLoads is 1.
struct FallbackCase {
    const char* name;
    double firstFill;
    double secondFill;
    bool firstShown;
    bool secondShown;
    int secondLoads;
};

TEST(AdsHelperInterstitial, ShowAdsPrefersTheFirstNetworkAndFallsBackToTheSecondOnlyWhenTheFirstHasNone) {
    const FallbackCase cases[] = {
        {"both fill", 1, 1, true, false, 0},
        {"first no fill", 0, 1, false, true, 1},
        {"neither fills", 0, 0, false, false, 1},
        {"only the first fills", 1, 0, true, false, 0},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so load counts start from zero.
        AdWorld world(c.firstFill, c.secondFill);
        AdsHelper& ads = world.makeHelper();
        world.run(SETTLE);
        ads.showAds();
        EXPECT_EQ(world.firstShowing(), c.firstShown);
        EXPECT_EQ(world.secondShowing(), c.secondShown);
        EXPECT_EQ(world.second->loadsBegun(), c.secondLoads) << "the second network loads only after a failure";
        EXPECT_EQ(world.first->applicationId(), "app-id");
    }
}

TEST(AdsHelperInterstitial, SecondNetworkShowClearsItsFlagAndItsCloseReloadsIt) {
    AdWorld world(0, 1);
    AdsHelper& ads = world.makeHelper();
    world.run(SETTLE);
    ASSERT_TRUE(ads.fbAdsHelper.isInterstitialLoaded());

    ads.showAds();
    // The flag falls when the card is shown, not when it closes; that is what makes the next
    // showAds find nothing.
    EXPECT_FALSE(ads.fbAdsHelper.isInterstitialLoaded());
    ads.showAds();  // nothing ready now: no second card, no error
    ASSERT_TRUE(world.secondShowing());

    // The close button takes no click during the card's first second.
    world.run(1.0f);
    world.clickClose(*world.card());
    EXPECT_EQ(world.card(), nullptr);
    world.run(SETTLE);
    EXPECT_TRUE(ads.fbAdsHelper.isInterstitialLoaded());

    std::vector<std::string> lines;
    for (const auto& line : world.engine.log().lines()) {
        // Other log lines are passed over, so the comparison below fixes the exact order of these
        // four. A second card from the repeated showAds would add another impression line.
        if (line.text.starts_with("Interstitial ad")) lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Interstitial ad loaded.", "Interstitial ad logged impression.",
                                               "Interstitial ad did close.", "Interstitial ad loaded."}));
}

TEST(AdsHelperInterstitial, SecondNetworkFailureIsLoggedWithTheErrorText) {
    // The second network is asked only after the first has failed, so both must be without fill
    // for its error to appear.
    AdWorld world(0, 0);
    world.makeHelper();
    world.run(SETTLE);
    EXPECT_TRUE(world.engine.log().contains("Interstitial ad failed to load with error: No fill"));
}

TEST(AdsHelperInterstitial, TheCardClosesOnlyAfterOneSecond) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    world.run(SETTLE);
    ads.showAds();
    ads::AdCard* card = world.card();
    ASSERT_NE(card, nullptr);

    world.run(0.5f);
    world.clickClose(*card);
    // Comparing the pointer also catches a card that was closed and replaced by another.
    ASSERT_EQ(world.card(), card) << "closed after half a second";
    EXPECT_FALSE(card->closeButton->interactable);

    world.run(0.45f);  // the click below lands a frame past one second
    world.clickClose(*card);
    EXPECT_EQ(world.card(), nullptr);
}

TEST(AdsHelperInterstitial, TwoGameOversInARowEachShowOneAndClosingStartsTheNextLoad) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    world.run(SETTLE);
    for (int gameOver = 1; gameOver <= 2; ++gameOver) {
        SCOPED_TRACE(gameOver);
        // Counted before the show, so the check after the close proves one new load in each round:
        // 1 becomes 2, then 2 becomes 3.
        int loadsBefore = world.first->loadsBegun();
        ads.showAds();
        ASSERT_TRUE(world.firstShowing());
        EXPECT_FALSE(ads.interstitial->isLoaded());
        world.run(1.0f);
        world.clickClose(*world.card());
        world.frame();  // the closed event reaches the helper
        EXPECT_EQ(world.first->loadsBegun(), loadsBefore + 1);
        world.run(SETTLE);
        EXPECT_TRUE(ads.interstitial->isLoaded());
    }
    EXPECT_EQ(world.second->loadsBegun(), 0);
}

TEST(AdsHelperInterstitial, RerequestLoadsOnlyWhenNoInterstitialIsReady) {
    AdWorld world(1, 1, scriptedChance({0.9, 0.1, 0.1, 0.1}));
    AdsHelper& ads = world.makeHelper();
    world.run(SETTLE);
    ASSERT_TRUE(ads.interstitial->isLoaded());

    ads.rerequestAds();
    EXPECT_EQ(world.first->loadsBegun(), 1) << "a ready interstitial is kept";

    // Destroy leaves the pointer null, so the next request has to make a new interstitial instead
    // of reusing one.
    ads.Destroy();
    EXPECT_EQ(ads.interstitial, nullptr);
    ads.rerequestAds();
    ASSERT_NE(ads.interstitial, nullptr);
    EXPECT_EQ(world.first->loadsBegun(), 2) << "none there: a new one is requested";

    // No time has passed since the previous request, so its load is unanswered and the
    // interstitial does not count as ready.
    ads.rerequestAds();
    EXPECT_EQ(world.first->loadsBegun(), 3) << "one still loading is loaded again";
    world.run(SETTLE);
    EXPECT_TRUE(ads.interstitial->isLoaded());
    EXPECT_EQ(world.first->loadsBegun(), 3) << "the earlier load's answer was dropped";
}

// The caller's rewarded-video handlers, writing down what reached them.
struct VideoCalls {
    // Both lists grow together in note, so an event and its thread share an index.
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void note(const char* event) {
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
    void setUp(AdsHelper& ads) {
        // The handlers hold a pointer to this object, so it must stay in place for as long as they
        // can run.
        ads.setupRewardVideoAds([this](const void*, const ads::AdEventArgs&) { note("loaded"); },
                                [this](const void*, const ads::AdEventArgs&) { note("closed"); },
                                [this](const void*, const ads::Reward& reward) {
                                    note("rewarded");
                                    EXPECT_EQ(reward.type, "coins");
                                });
    }
};

TEST(AdsHelperRewardedVideo, WatchedToTheEndPaysOnceAndThenCloses) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls calls;
    calls.setUp(ads);
    EXPECT_TRUE(ads.rewardBasedEventHandlersSet);
    world.run(SETTLE);
    ASSERT_TRUE(ads.isRewardVideoLoaded());

    ads.showVideoAds();
    ASSERT_NE(world.card(), nullptr);
    // 4.9 seconds stops just short of the five-second mark; the 0.2 below brings the total to 5.1
    // and crosses it.
    world.run(4.9f);
    EXPECT_EQ(calls.events, (std::vector<std::string>{"loaded"})) << "no reward before five seconds";
    world.run(0.2f);
    EXPECT_EQ(world.card(), nullptr) << "the card goes when the count runs out";
    // The extra time lets the last events arrive and would reveal a reward or close sent twice.
    world.run(5.0f);
    EXPECT_EQ(calls.events, (std::vector<std::string>{"loaded", "rewarded", "closed"}));
    // Five seconds is ample for a load, so a finished video is not replaced until one is
    // requested.
    EXPECT_FALSE(ads.isRewardVideoLoaded());
}

TEST(AdsHelperRewardedVideo, ClosedEarlySendsTheCloseWithoutAReward) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls calls;
    calls.setUp(ads);
    world.run(SETTLE);
    ads.showVideoAds();
    // Two seconds is past the point where the card can be closed and short of the reward.
    world.run(2.0f);
    world.clickClose(*world.card());
    // Runs to seven seconds in total, so a count that went on after the close would show up as a
    // reward.
    world.run(5.0f);
    EXPECT_EQ(calls.events, (std::vector<std::string>{"loaded", "closed"}));
}

TEST(AdsHelperRewardedVideo, WithoutFillNothingLoadsAndShowingDoesNothing) {
    // The second network's fill makes no difference here: rewarded videos come from the first
    // alone.
    AdWorld world(0, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls calls;
    calls.setUp(ads);
    world.run(SETTLE);
    EXPECT_FALSE(ads.isRewardVideoLoaded());
    ads.showVideoAds();
    EXPECT_EQ(world.card(), nullptr);
    EXPECT_TRUE(calls.events.empty());

    ads.requestRewardVideo();
    EXPECT_EQ(world.first->loadsBegun(), 3) << "interstitial, first video, and this request";
}

TEST(AdsHelperRewardedVideo, HandlersRunOnTheMainThreadFromTheNextFrameInTheOrderFired) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls calls;
    calls.setUp(ads);
    ads::RewardedVideoAd& video = world.first->rewardedVideo();
    std::thread sdk([&] {
        video.onAdRewarded.fire({"coins", 1});
        video.onAdClosed.fire({});
    });
    // Joining first means both events have been fired before the check, and no other thread is
    // touching the lists.
    sdk.join();
    EXPECT_TRUE(calls.events.empty()) << "nothing runs on the SDK's thread";

    world.frame();
    // No "loaded" here, because the load has had no time to answer.
    EXPECT_EQ(calls.events, (std::vector<std::string>{"rewarded", "closed"}));
    for (std::thread::id thread : calls.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST(AdsHelperRewardedVideo, HandlersGivenAgainReplaceTheEarlierOnes) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls earlier;
    VideoCalls later;
    earlier.setUp(ads);
    later.setUp(ads);
    world.run(SETTLE);
    EXPECT_TRUE(earlier.events.empty());
    EXPECT_EQ(later.events, (std::vector<std::string>{"loaded"})) << "one load answered";
}

TEST(AdsHelperLifetime, EventsStillOnTheirWayAreDroppedWithTheHelper) {
    AdWorld world(1, 1);
    AdsHelper& ads = world.makeHelper();
    VideoCalls calls;
    calls.setUp(ads);
    ads::RewardedVideoAd& video = world.first->rewardedVideo();
    video.onAdRewarded.fire({"coins", 1});
    video.onAdClosed.fire({});
    // The helper goes while both events wait for the next frame; the video belongs to the world
    // and lives on, so the helper must take its handlers off it.
    world.helper.reset();
    world.frame();
    video.onAdClosed.fire({});
    world.run(SETTLE);
    EXPECT_TRUE(calls.events.empty()) << "nothing reaches the handlers of a helper that has gone";
    EXPECT_EQ(video.onAdClosed.handlerCount(), 0u);
}

TEST(AdsHelperLifetime, AHostOutsideAScenePutsNoHelperUp) {
    AdWorld world(1, 1);
    // Made directly instead of through a scene, which the helper's constructor rejects.
    engine::Object detached("Detached");
    EXPECT_THROW(AdsHelper{detached}, std::logic_error);
}

}  // namespace
}  // namespace keyfall::services::testing
