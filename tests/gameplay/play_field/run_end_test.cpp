/*
 * Plays short runs in a simulated play field and checks what follows a loss: the back-up, the loss
 * sound, the offer to continue, the results and the ads. The cases share one path: build a world,
 * open it, set the diamond balance, start, then lose by a miss or a wrong tap. After a miss,
 * isGameOverAlready rises at once and the static isGameOver about half a second later; a wrong tap
 * raises isGameOver within a frame. The offer or the results follow roughly 0.8 seconds after
 * that. Most waits come in pairs that bracket such a moment, so changing a delay in the game means
 * changing both halves of a pair.
 */
#include <gtest/gtest.h>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/ads/ad_card.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/image.h"
#include "services/ads_helper.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;
using gameplay::RectangleParent;

constexpr const char* gameOverSound = "event:/Sound/MainNotes/gameover";

// Single tiles half a second apart: one row per tile, so a tap beside a tile is a wrong tap.
WorldSetup shortSong(double videoFill = 0, double secondNetworkFill = 0) {
    // The tiles are due at 1.5, 2.0 and so on up to 7.0 seconds, so a run has tiles left to miss
    // after a continue.
    WorldSetup setup;
    for (int i = 0; i < 12; ++i) setup.notes.push_back(1.5 + 0.5 * i);
    // This network serves both the rewarded videos and its own interstitials, so a fill of 1 makes
    // both ready and 0 leaves neither.
    setup.mobileAdsFill = videoFill;
    setup.secondNetworkFill = secondNetworkFill;
    return setup;
}

// GameStats takes a change rather than a new total, so the difference is passed: with 3 in hand
// and 15 wanted, it adds 12.
void setDiamonds(std::int64_t total) { GameStats::setTotalDiamonds(total - GameStats::getTotalDiamonds()); }

// Runs until the first tile has fallen off the screen unhit.
void startAndMiss(PlayFieldWorld& world) {
    world.pressStart();
    // Stops on the frame of the miss, before the field backs up. A case that times something from
    // the end of the run must wait for RectangleParent::isGameOver as well.
    world.runUntil([&] { return world.field().isGameOverAlready; }, 6);
}

// Runs until the offer is up and grown to full size, so that its buttons take clicks.
void waitForOffer(PlayFieldWorld& world) {
    world.runUntil([&] { return world.offerOpen(); }, 3);
    // Uses up 0.75 seconds of the offer's own countdown, so a case that measures the countdown
    // can't start from here.
    world.seconds(0.75);
}

// Notes of the click melody played from `from` on: every note sound but the loss sound.
int clickNotesSince(const std::vector<std::string>& played, std::size_t from) {
    int notes = 0;
    for (std::size_t i = from; i < played.size(); ++i) {
        if (played[i].starts_with("event:/Sound/MainNotes/") && played[i] != gameOverSound) ++notes;
    }
    return notes;
}

TEST(RunEnd, AMissBacksTheFieldUpFourUnitsPlaysTheLossSoundOnceAndCoversTheMissedTile) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    float missedX = 0;
    world.runUntil(
        [&] {
            // Read afresh on each check until the loss, so the value kept is that of the lowest
            // tile just before it was missed.
            if (!field.isGameOverAlready && !field.rectanglesExtra.empty())
                missedX = field.rectanglesExtra.front().obj->transform().position().x;
            return field.isGameOverAlready;
        },
        6);
    const float lostAt = field.transform().position().y;
    EXPECT_FALSE(songPlaying(world));
    EXPECT_FLOAT_EQ(field.errorRec->transform().position().x, missedX);
    EXPECT_LT(field.errorRec->transform().position().y + field.defaultHeight, -5.0f) << "on the missed tile";

    // The condition is checked once a frame, so counting its calls counts frames: half a second at
    // 60 frames a second is 30.
    int backingUp = 0;
    world.runUntil(
        [&] {
            ++backingUp;
            return RectangleParent::isGameOver;
        },
        1);
    // Four units in half a second is 8 units a second, or 8/60 in one frame; the tolerance is that
    // single frame of movement.
    EXPECT_NEAR(field.transform().position().y - lostAt, 4.0f, 8.0f / 60);
    EXPECT_NEAR(backingUp, 30, 2) << "frames between the miss and the end of the run";
    EXPECT_EQ(world.sounds().count("gameover"), 1);

    // Still closed at 0.7 seconds and open at 0.85, which pins the offer's delay after the end of
    // the run between the two.
    world.seconds(0.7);
    EXPECT_FALSE(world.offerOpen());
    world.seconds(0.15);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    // A further second with the offer up would expose a loss sound that repeats.
    world.seconds(1);
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

TEST(RunEnd, WhileTheFieldBacksUpHitsStillCountAndWrongTapsAreIgnored) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    gameplay::RectangleControl& field = world.field();
    startAndMiss(world);
    // The missed tile stays first among the hit candidates; the one behind it is next.
    const gameplay::MyRectObj behind = field.rectanglesExtra.at(1);
    const int scoreAtMiss = field.score;
    // Six frames are a tenth of a second, well inside the 30 frames of the back-up.
    world.frames(6);
    const engine::Vec3 at = behind.obj->transform().position();
    // A tile's position is its lower left corner, so half its width and height are added to touch
    // the middle.
    world.tap({at.x + field.defaultWidth / 2, at.y + field.defaultHeight / 2, 0});
    world.frames(2);
    EXPECT_EQ(field.score, scoreAtMiss + 1);
    EXPECT_TRUE(songPlaying(world)) << "a hit gives the song back until the run ends";
    // Same row, next lane, with lane 3 wrapping to 0. A row holds one tile, so this touch lands
    // beside it and would end a live run at once. Only about 10 of the 30 back-up frames have
    // passed, so the flag must still be down afterwards.
    world.tap({world.laneCentre((world.laneOf(behind) + 1) % 4), at.y + field.defaultHeight / 2, 0});
    world.frames(2);
    EXPECT_FALSE(RectangleParent::isGameOver) << "the back-up runs its half second";
    world.runUntil([] { return RectangleParent::isGameOver; }, 1);
    EXPECT_FALSE(songPlaying(world));
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

TEST(RunEnd, AWrongTapEndsTheRunAtOnceWhereTheFieldStands) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    world.seconds(0.6);
    const gameplay::MyRectObj lowest = field.rectanglesExtra.front();
    // The lane expected for the touch made by tapBesideLowestTile, two across from the tile and
    // wrapped: lane 3 gives lane 1.
    const int wrongLane = (world.laneOf(lowest) + 2) % 4;
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_TRUE(RectangleParent::isGameOver);
    EXPECT_EQ(world.sounds().count("gameover"), 1);
    EXPECT_FALSE(songPlaying(world));
    const engine::Vec3 error = field.errorRec->transform().position();
    // The marker is placed by its left edge, hence half a tile's width off the lane's centre.
    EXPECT_NEAR(error.x, world.laneCentre(wrongLane) - field.defaultWidth / 2, 1e-4);
    EXPECT_FLOAT_EQ(error.y, lowest.obj->transform().position().y);
    EXPECT_FLOAT_EQ(field.deltaGameOverPosition, field.transform().position().y);

    const float stoppedAt = field.transform().position().y;
    world.seconds(0.7);
    // Compared exactly, because a wrong tap must not move the field at all, unlike a miss, which
    // backs it up four units.
    EXPECT_EQ(field.transform().position().y, stoppedAt);
    EXPECT_FALSE(world.offerOpen());
    world.seconds(0.15);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

// Three diamonds are the price of a continue. A player who has them gets the diamond offer even
// when a video is ready; the video is offered only below that price, and with neither the results
// come straight away.
TEST(RunEnd, TheFirstLossOffersAContinueWhenThePlayerCanPayOrAVideoIsReady) {
    enum class Outcome { DiamondOffer, VideoOffer, Results };
    struct Case {
        const char* name;
        std::int64_t diamonds;
        double videoFill;
        Outcome expected;
    };
    const Case cases[] = {
        {"three diamonds, no video", 3, 0, Outcome::DiamondOffer},
        {"two diamonds, no video", 2, 0, Outcome::Results},
        {"two diamonds and a video", 2, 1, Outcome::VideoOffer},
        {"many diamonds and a video", 15, 1, Outcome::DiamondOffer},
        {"no diamonds and a video", 0, 1, Outcome::VideoOffer},
        // Totals are stored as floats: 2^32 is exact, and would read 0 if cut to 32 bits.
        {"a total of 2^32", std::int64_t{1} << 32, 0, Outcome::DiamondOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFieldWorld world(shortSong(c.videoFill));
        world.open();
        setDiamonds(c.diamonds);
        startAndMiss(world);
        // startAndMiss returns at the miss, so the rest of the back-up is waited out here to let
        // the 0.75 and 0.1 seconds count from the end of the run.
        world.runUntil([] { return RectangleParent::isGameOver; }, 1);
        world.seconds(0.75);
        EXPECT_FALSE(world.offerOpen());
        EXPECT_FALSE(world.resultsShown());
        world.seconds(0.1);
        end_of_run::TestScript& offer = world.offer();
        switch (c.expected) {
            case Outcome::DiamondOffer:
            case Outcome::VideoOffer:
                EXPECT_TRUE(world.offerOpen());
                EXPECT_FALSE(world.resultsShown());
                // Comparing both layouts with the expected outcome also proves that the other one
                // is hidden.
                EXPECT_EQ(offer.LayoutNoVideoAds->activeSelf(), c.expected == Outcome::DiamondOffer);
                EXPECT_EQ(offer.LayoutVideoAds->activeSelf(), c.expected == Outcome::VideoOffer);
                break;
            case Outcome::Results:
                EXPECT_FALSE(world.offerOpen());
                EXPECT_TRUE(world.resultsShown());
                EXPECT_FALSE(world.field().btnStart->object().activeSelf());
                break;
        }
        EXPECT_EQ(GameStats::getTotalDiamonds(), c.diamonds) << "nothing is paid yet";
    }
}

TEST(Continue, PayingThreeDiamondsPutsTheFieldBackWhereTheRunWasLostAndTheNextLossEndsTheRun) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    gameplay::RectangleControl& field = world.field();
    end_of_run::TestScript& offer = world.offer();
    startAndMiss(world);
    // Taken at the moment of the miss, before the four-unit back-up, so returning to this height
    // means the back-up has been undone.
    const float lostAt = field.transform().position().y;
    waitForOffer(world);
    ASSERT_TRUE(offer.LayoutNoVideoAds->activeSelf());

    engine::Object& icon = offer.animateImgDiamondNoVideoAds->object();
    const float iconY = icon.transform().localPosition.y;
    const std::size_t soundsBefore = world.sounds().played.size();
    world.click(world.offerControl("ContinueButton"));
    world.frames(2);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 0);
    EXPECT_EQ(clickNotesSince(world.sounds().played, soundsBefore), 1) << "one click note";

    float highest = iconY;
    // Samples the icon each frame because its rise is temporary: only the highest point shows the
    // 80 units, and by the close it is back at its start.
    for (int i = 0; i < 30; ++i) {
        world.frames(1);
        highest = std::max(highest, icon.transform().localPosition.y);
    }
    EXPECT_NEAR(highest - iconY, 80, 3);
    // The click is already 32 frames old, about 0.53 seconds. The offer is thus still open at
    // about 0.68 seconds and gone at about 0.78.
    world.seconds(0.15);
    EXPECT_TRUE(world.offerOpen()) << "closing";
    world.seconds(0.1);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    EXPECT_FLOAT_EQ(icon.transform().localPosition.y, iconY) << "ready for the next offer";

    world.seconds(0.35);
    EXPECT_NEAR(field.transform().position().y, lostAt, 1e-3);
    // Far off to the side, where the error marker no longer covers a tile.
    EXPECT_EQ(field.errorRec->transform().position().x, -100);
    EXPECT_TRUE(RectangleParent::isGameStart);
    // A whole second without input shows that the field stays put until touched, although
    // isGameStart is already true.
    world.seconds(1);
    EXPECT_NEAR(field.transform().position().y, lostAt, 1e-3) << "waits for a touch";
    EXPECT_FALSE(songPlaying(world));

    world.tap({0, 4.5f, 0});
    world.frames(2);
    EXPECT_LT(field.transform().position().y, lostAt);
    EXPECT_TRUE(songPlaying(world));
    EXPECT_FALSE(RectangleParent::isGameOver) << "the resuming touch is no wrong tap";

    // Enough for five continues, so the missing offer after the next loss can't be put down to a
    // lack of diamonds.
    setDiamonds(15);
    world.runUntil([&] { return RectangleParent::isGameOver; }, 5);
    world.seconds(0.85);
    EXPECT_FALSE(world.offerOpen()) << "one offer per run";
    EXPECT_TRUE(world.resultsShown());
    EXPECT_EQ(GameStats::getTotalDiamonds(), 15);
}

TEST(Continue, TheContinueButtonPaysOncePerOffer) {
    PlayFieldWorld world(shortSong());
    world.open();
    // Seven would cover two payments: one leaves 4, a second would leave 1.
    setDiamonds(7);
    startAndMiss(world);
    waitForOffer(world);
    const std::size_t soundsBefore = world.sounds().played.size();
    world.click(world.offerControl("ContinueButton"));
    // Four frames later the offer is still closing, so the second click reaches a button that is
    // still on screen.
    world.frames(4);
    world.click(world.offerControl("ContinueButton"));
    world.seconds(1.2);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 4);
    EXPECT_EQ(clickNotesSince(world.sounds().played, soundsBefore), 1);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_FALSE(RectangleParent::isGameOver);
}

TEST(Continue, GivingUpEndsTheRunAtOnceAndStopsTheSong) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    startAndMiss(world);
    waitForOffer(world);
    world.click(world.offerControl("GiveUpButton"));
    world.frames(2);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_TRUE(world.resultsShown());
    EXPECT_TRUE(RectangleParent::isGameOver);
    EXPECT_EQ(world.song().audioCom->time(), 0) << "stopped, not paused";
    EXPECT_EQ(GameStats::getTotalDiamonds(), 3);
    // Longer than the offer's countdown of about 3.3 seconds, so a countdown left running after
    // the answer would show its effect here.
    world.seconds(4);
    EXPECT_TRUE(world.resultsShown());
    EXPECT_FALSE(world.offerOpen());
}

TEST(Continue, AnUnansweredOfferRunsOutInAboutThreeAndAThirdSeconds) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    startAndMiss(world);
    // Waits only for the opening, without waitForOffer's extra 0.75 seconds, because the countdown
    // is measured from this frame. It must still run at 3.2 seconds and be over by 3.45.
    world.runUntil([&] { return world.offerOpen(); }, 3);
    world.seconds(3.2);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_LT(world.offer().circleImg->fillAmount, 0.1f);
    world.seconds(0.25);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_TRUE(world.resultsShown());
    EXPECT_EQ(GameStats::getTotalDiamonds(), 3);
    EXPECT_EQ(world.offer().circleImg->fillAmount, 1) << "full for the next offer";
}

TEST(Continue, GivingUpWhileTheDiamondsArePaidDoesNothing) {
    PlayFieldWorld world(shortSong());
    world.open();
    setDiamonds(3);
    gameplay::RectangleControl& field = world.field();
    startAndMiss(world);
    const float lostAt = field.transform().position().y;
    waitForOffer(world);
    world.click(world.offerControl("ContinueButton"));
    // About 0.13 seconds after the payment, while the diamond is still moving and the offer is
    // still open.
    world.frames(8);
    world.click(world.offerControl("GiveUpButton"));
    world.frames(2);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    world.seconds(1.2);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    EXPECT_FALSE(RectangleParent::isGameOver);
    EXPECT_NEAR(field.transform().position().y, lostAt, 1e-3);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 0);
}

// Starts each case with the video offer up at full size: a video is ready and the two diamonds are
// one short of the price. lostAt is read before the wait for the offer, since the field backs up
// during it.
class VideoContinue : public ::testing::Test {
protected:
    VideoContinue() : world(shortSong(1)) {
        world.open();
        setDiamonds(2);
        startAndMiss(world);
        lostAt = world.field().transform().position().y;
        waitForOffer(world);
    }

    ads::AdCard* videoCard() { return world.devices().mobileAds().visibleCard(); }

    // A failed ASSERT leaves only this helper, not the calling case, whose remaining checks would
    // still run.
    void watch() {
        ASSERT_TRUE(world.offer().LayoutVideoAds->activeSelf());
        world.click(world.offerControl("WatchButton"));
        world.frames(2);
        ASSERT_NE(videoCard(), nullptr);
    }

    PlayFieldWorld world;
    float lostAt = 0;
};

TEST_F(VideoContinue, AWatchedVideoLeavesFiveDiamondsAndResumesTheRun) {
    watch();
    const float ring = world.offer().circleImg->fillAmount;
    // Together with the wait for the offer this exceeds the 3.3-second countdown, so an offer that
    // kept counting behind the video would have closed by now.
    world.seconds(4.5);
    EXPECT_NE(videoCard(), nullptr);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_EQ(world.offer().circleImg->fillAmount, ring) << "the ring waits for the video";
    world.runUntil([&] { return videoCard() == nullptr; }, 1);
    world.frames(2);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 5);

    world.seconds(0.8);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    EXPECT_FALSE(world.field().isVideoRewarded) << "cleared half a second after the close";
    EXPECT_NEAR(world.field().transform().position().y, lostAt, 1e-3);
    EXPECT_FALSE(songPlaying(world));
    world.tap({0, 4.5f, 0});
    world.frames(2);
    EXPECT_TRUE(songPlaying(world));
    EXPECT_LT(world.field().transform().position().y, lostAt);
}

TEST_F(VideoContinue, ASecondRewardForTheSameVideoIsIgnored) {
    watch();
    world.runUntil([&] { return videoCard() == nullptr; }, 6);
    // Raises the reward event by hand once the video has paid and its card is gone; the balance
    // must stay at five.
    world.devices().mobileAds().rewardedVideo().onAdRewarded.fire(world.devices().mobileAds().settings().reward);
    world.seconds(1.5);
    EXPECT_EQ(GameStats::getTotalDiamonds(), 5);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    EXPECT_FALSE(RectangleParent::isGameOver);
}

TEST(VideoReward, CountsWhenItArrivesWithinHalfASecondOfTheCloseAndNotAfterTheRunHasEnded) {
    struct Case {
        const char* name;
        double rewardAfterClose;
        bool continues;
    };
    const Case cases[] = {
        {"with the close", 0, true},
        {"0.3 s after the close", 0.3, true},
        {"after the run has ended", 0.8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFieldWorld late(shortSong(1));
        late.open();
        setDiamonds(2);
        startAndMiss(late);
        const float lost = late.field().transform().position().y;
        waitForOffer(late);
        late.click(late.offerControl("WatchButton"));
        late.seconds(1);
        ads::LocalAdNetwork& network = late.devices().mobileAds();
        ASSERT_NE(network.visibleCard(), nullptr);
        // Closed by hand after one second, before the video has played out, so the only reward is
        // the one fired below, after the chosen delay.
        network.visibleCard()->clickClose();
        late.seconds(c.rewardAfterClose);
        network.rewardedVideo().onAdRewarded.fire(network.settings().reward);
        late.seconds(2);
        EXPECT_FALSE(late.offerOpen());
        EXPECT_EQ(late.resultsShown(), !c.continues);
        EXPECT_EQ(RectangleParent::isGameOver, !c.continues);
        if (c.continues) {
            EXPECT_EQ(GameStats::getTotalDiamonds(), 5);
            EXPECT_NEAR(late.field().transform().position().y, lost, 1e-3);
        } else {
            EXPECT_EQ(late.song().audioCom->time(), 0) << "the ended run stays stopped";
            EXPECT_FALSE(late.field().isVideoRewarded) << "a later video for a continue starts clean";
        }
    }
}

TEST_F(VideoContinue, AVideoClosedEarlyEndsTheRunHalfASecondAfterTheClose) {
    watch();
    world.seconds(1);
    videoCard()->clickClose();
    world.frames(1);
    ASSERT_EQ(videoCard(), nullptr);
    world.seconds(0.4);
    EXPECT_TRUE(world.offerOpen());
    EXPECT_FALSE(world.resultsShown());
    // Open at about 0.4 seconds after the close and ended at about 0.6, which brackets the half
    // second allowed for a late reward.
    world.seconds(0.2);
    EXPECT_FALSE(world.offerOpen());
    EXPECT_TRUE(world.resultsShown());
    EXPECT_EQ(GameStats::getTotalDiamonds(), 2);
    EXPECT_TRUE(RectangleParent::isGameOver);
}

TEST_F(VideoContinue, NoVideoReadyAnyMoreWhenContinueIsPressedEndsTheRunAtOnce) {
    // A new request discards the video that was ready when the offer opened. The assertion below
    // confirms this, as the case would otherwise just play the video.
    world.launcher().mAdshelper->requestRewardVideo();
    ASSERT_FALSE(world.launcher().isRewardVideoLoaded());
    world.click(world.offerControl("WatchButton"));
    world.frames(2);
    ASSERT_NE(videoCard(), nullptr) << "the run end's interstitial";
    // The countdown tells the two kinds of card apart: a rewarded video would have seconds to run,
    // an interstitial has none.
    EXPECT_EQ(videoCard()->countdownSeconds, 0) << "no video is shown";
    EXPECT_FALSE(world.offerOpen());
    EXPECT_TRUE(world.resultsShown());
    EXPECT_EQ(GameStats::getTotalDiamonds(), 2);
}

// The first network is preferred when both are loaded, and the second stands in when only it has
// an ad. Each case covers two routes to the results: an offer given up, and a second loss for
// which no offer is made.
TEST(RunEndAds, EveryRunEndThatLeadsToTheResultsShowsAReadyInterstitial) {
    enum class Shown { First, Second, None };
    struct Case {
        const char* name;
        double firstFill;
        double secondFill;
        Shown expected;
    };
    const Case cases[] = {
        {"first network loaded", 1, 1, Shown::First},
        {"only the second network loaded", 0, 1, Shown::Second},
        {"neither loaded", 0, 0, Shown::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFieldWorld world(shortSong(c.firstFill, c.secondFill));
        world.open();
        setDiamonds(3);
        ads::LocalAdNetwork& first = world.devices().mobileAds();
        ads::LocalAdNetwork& second = world.devices().secondNetwork();
        // Both networks are checked each time, so a card on the wrong network or on both at once
        // fails too.
        const auto expectCard = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(first.visibleCard() != nullptr, c.expected == Shown::First);
            EXPECT_EQ(second.visibleCard() != nullptr, c.expected == Shown::Second);
        };
        // Clears whichever card is up so that it can't be mistaken for the next run's; with no ad
        // loaded it only lets time pass.
        const auto closeCard = [&] {
            world.seconds(1.1);
            for (ads::LocalAdNetwork* network : {&first, &second}) {
                if (ads::AdCard* card = network->visibleCard()) card->clickClose();
            }
            world.frames(1);
        };

        // An offer given up.
        startAndMiss(world);
        waitForOffer(world);
        EXPECT_EQ(first.visibleCard(), nullptr) << "none while the offer is open";
        world.click(world.offerControl("GiveUpButton"));
        world.frames(2);
        ASSERT_TRUE(world.resultsShown());
        expectCard("after giving up");
        closeCard();

        // A loss after the run's one continue, which goes straight to the results.
        world.offer().reloadPlayScene();
        world.frames(1);
        startAndMiss(world);
        waitForOffer(world);
        world.click(world.offerControl("ContinueButton"));
        // Leaves time for the payment, the closing of the offer and the field's return, so that
        // the touch below resumes the run.
        world.seconds(1.1);
        world.tap({0, 4.5f, 0});
        world.runUntil([] { return RectangleParent::isGameOver; }, 5);
        world.seconds(0.75);
        // No card may appear before the results do: none at 0.75 seconds after the loss, then both
        // together by 0.85.
        EXPECT_EQ(first.visibleCard(), nullptr);
        EXPECT_EQ(second.visibleCard(), nullptr);
        world.seconds(0.1);
        ASSERT_TRUE(world.resultsShown());
        EXPECT_FALSE(world.offerOpen());
        expectCard("after the second loss");
    }
}

}  // namespace
}  // namespace keyfall::testing
