/*
 * Plays a song in a simulated play field and pauses the app before the start, in mid-run, twice in
 * a row and after a loss. In a run, coming back leaves field and song frozen until a touch. That
 * touch starts both again and opens about a second in which wrong taps are not judged. The tests
 * advance the world by frames or seconds, so the order of taps and waits decides what each check
 * sees.
 */
#include <gtest/gtest.h>

#include "app/automation/sync_meter.h"
#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

// Pauses the app in mid-run and brings it back; the field is then waiting for a touch.
void pauseAndComeBack(PlayFieldWorld& world) {
    world.runner().pauseApp();
    // A frame runs while the app is paused and another after it is back, so both changes have gone
    // through the game's updates before a test looks.
    world.frames(1);
    world.runner().resumeApp();
    world.frames(1);
}

TEST(AppPause, TheFieldStaysFrozenAfterComingBackUntilTheScreenIsTouched) {
    PlayFieldWorld world(spacedSong());
    world.open();
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    world.seconds(0.8);
    ASSERT_TRUE(songPlaying(world));

    pauseAndComeBack(world);
    // Read after the return, as the field may still move in the frame in which the pause arrives.
    const float frozenAt = field.transform().position().y;
    const float songAt = world.song().audioCom->time();
    EXPECT_FALSE(songPlaying(world));
    world.seconds(3);
    // Exact equality is meant: a frozen field must not drift at all in three seconds.
    EXPECT_EQ(field.transform().position().y, frozenAt) << "no tile falls off a frozen field";
    EXPECT_FALSE(field.isGameOverAlready);
    EXPECT_FALSE(songPlaying(world));
    EXPECT_EQ(world.song().audioCom->time(), songAt);

    world.tap({0, 4.5f, 0});
    world.frames(1);
    EXPECT_TRUE(songPlaying(world));
    // The song was paused until this frame, so the field only moves on from the next one.
    EXPECT_EQ(field.transform().position().y, frozenAt);
    world.frames(1);
    // Tiles fall, so a moving field has a smaller y.
    EXPECT_LT(field.transform().position().y, frozenAt);
    EXPECT_FALSE(RectangleParent::isGameOver);
}

// The song plays until the app pause comes, before the frame's updates, so that frame still moves the
// field; the frame that resumes does not, as the song was paused since the last one.
TEST(AppPause, TilesStayOnTheMusicThroughThreeAppPausesInALap) {
    std::vector<double> notes;
    // Gives 33 notes, from 1 to 13.8 in steps of 0.4, enough music for pauses at 3, 6 and 9
    // seconds.
    for (double at = 1; at < 14; at += 0.4) notes.push_back(at);
    PlayFieldWorld world({notes});
    world.open();
    app::SyncMeter meter;
    // Measures in the late phase, after the frame's updates, so the field and the song are
    // compared as that frame leaves them.
    world.engine().addSystem(engine::FramePhase::Late, [&] { meter.observe(world.field(), world.song()); });
    world.autoplay();
    for (double songAt : {3.0, 6.0, 9.0}) {
        SCOPED_TRACE(songAt);
        world.runUntil([&] { return world.song().audioCom->time() >= songAt; }, 10);
        world.runner().pauseApp();
        world.frames(1);
        // Taken after the paused frame, so the second until play goes on is counted from there.
        const double pausedAt = world.engine().time().preciseTime();
        world.runner().resumeApp();
        world.runUntil([&] { return songPlaying(world); }, 2);
        // Half a frame at 60 per second, about 8 ms, is all the slack allowed.
        EXPECT_NEAR(world.engine().time().preciseTime() - pausedAt, 1.0, 0.5 / 60)
            << "the player is back a second later";
    }
    world.runUntil([&] { return world.field().flagShouldIncreaseCrown == 1; }, 10);
    // Each note must have scored, so no tile was lost to a pause.
    EXPECT_EQ(world.field().score, static_cast<int>(notes.size()));
    // With 33 notes more than 16 tiles must have been measured; otherwise a small maximum could
    // come from hardly any samples.
    EXPECT_GT(meter.summary().tiles, notes.size() / 2);
    EXPECT_LT(meter.summary().max, 1.0);
}

TEST(AppPause, WrongTapsWithinASecondOfTheResumingTouchAreNotJudged) {
    PlayFieldWorld world(spacedSong());
    world.open();
    world.pressStart();
    world.seconds(0.8);
    pauseAndComeBack(world);

    // A wrong tap on purpose: the touch that ends the pause must not count as a mistake itself.
    world.tapBesideLowestTile();  // the touch that resumes
    world.frames(1);
    EXPECT_FALSE(RectangleParent::isGameOver);
    world.seconds(0.5);
    world.tapBesideLowestTile(1);
    world.frames(1);
    world.seconds(0.4);
    // About 0.93 s after the resuming touch: 0.5 and 0.4 s of waiting and two single frames.
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_FALSE(RectangleParent::isGameOver) << "still within the second";
    // No sound either, so the tap was passed over and not merely left without a lost run.
    EXPECT_EQ(world.sounds().count("gameover"), 0);

    world.seconds(0.2);
    // Now about 1.15 s after the touch, so the same tap ends the run.
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_TRUE(RectangleParent::isGameOver) << "judged again";
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

// The second after a resuming touch belongs to that touch: a pause inside it, ended by a new touch,
// starts the second again, and the earlier touch's second does not cut it short.
TEST(AppPause, APauseWithinASecondOfTheLastLeavesWrongTapsUnjudgedForASecondAfterItsOwnTouch) {
    PlayFieldWorld world(spacedSong());
    world.open();
    world.pressStart();
    world.seconds(0.8);
    pauseAndComeBack(world);
    world.tap({0, 4.5f, 0});
    world.seconds(0.6);
    pauseAndComeBack(world);
    // The first touch's second runs out during this wait, 0.6 s and two frames after which the
    // field is again paused. The new touch follows about 1.13 s after the first.
    world.seconds(0.5);
    world.tap({0, 4.5f, 0});
    world.seconds(0.3);
    ASSERT_TRUE(songPlaying(world));
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_FALSE(RectangleParent::isGameOver) << "0.3 s after the touch that ended the second pause";

    world.seconds(0.8);
    // About 1.12 s after the second touch, counting the 0.3 s, one frame and 0.8 s.
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_TRUE(RectangleParent::isGameOver) << "judged again a second after it";
}

TEST(AppPause, APauseBeforeTheStartLeavesWrongTapsUnjudgedUntilAPauseIsEndedByATouch) {
    PlayFieldWorld world(spacedSong());
    world.open();
    pauseAndComeBack(world);
    world.pressStart();
    world.seconds(1.5);
    ASSERT_TRUE(songPlaying(world)) << "the start needs no touch of its own";
    world.tapBesideLowestTile();
    world.frames(1);
    // Even 1.5 s after the start the tap is not judged, since no touch has ended the early pause.
    EXPECT_FALSE(RectangleParent::isGameOver);

    pauseAndComeBack(world);
    world.tap({0, 4.5f, 0});
    // This touch does end a pause, so its second runs out and wrong taps count again.
    world.seconds(1.1);
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_TRUE(RectangleParent::isGameOver);
}

TEST(AppPause, ASecondPauseWhileOneIsPendingChangesNothing) {
    PlayFieldWorld world(spacedSong());
    world.open();
    world.pressStart();
    world.seconds(0.8);
    pauseAndComeBack(world);
    world.seconds(0.5);
    pauseAndComeBack(world);
    const float frozenAt = world.field().transform().position().y;

    world.tap({0, 4.5f, 0});
    // Two frames are needed: the first resumes the song and the second moves the field.
    world.frames(2);
    EXPECT_TRUE(songPlaying(world)) << "one touch resumes";
    EXPECT_LT(world.field().transform().position().y, frozenAt);
    // The wait is counted from the one touch, however many pauses came before it.
    world.seconds(1.1);
    world.tapBesideLowestTile();
    world.frames(1);
    EXPECT_TRUE(RectangleParent::isGameOver) << "wrong taps are judged a second after the touch";
}

TEST(AppPause, APauseAfterTheRunWasLostChangesNothing) {
    PlayFieldWorld world(spacedSong());
    world.open();
    catalog::GameStats::setTotalDiamonds(3 - catalog::GameStats::getTotalDiamonds());
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    world.seconds(0.8);
    world.tapBesideLowestTile();
    world.frames(1);
    ASSERT_TRUE(RectangleParent::isGameOver);

    struct Moment {
        const char* name;
        // Seconds to wait before this pause, counted on from the previous round: the second pause
        // comes a little over 1.2 s after the loss.
        double after;
    };
    for (const Moment& m : {Moment{"over", 0.2}, Moment{"offer", 1.0}}) {
        SCOPED_TRACE(m.name);
        world.seconds(m.after);
        pauseAndComeBack(world);
        // Neither flag may keep a trace of the pause, or the continue below would meet a pause
        // that nothing has ended.
        EXPECT_FALSE(field.isPause);
        EXPECT_TRUE(field.canPauseMusic);
    }
    ASSERT_TRUE(world.offerOpen());
    world.seconds(0.5);
    world.click(world.offerControl("ContinueButton"));
    world.seconds(1.1);
    // Read after the continue has had time to settle, so the drop below is the work of the touch.
    const float resumedAt = field.transform().position().y;
    world.tap({0, 4.5f, 0});
    world.frames(2);
    EXPECT_LT(field.transform().position().y, resumedAt) << "one touch after the continue resumes";
    world.seconds(1.1);
    world.tapBesideLowestTile();
    world.frames(1);
    // The continued run can be lost again, so judging has returned as after an ordinary pause.
    EXPECT_TRUE(RectangleParent::isGameOver);
}

}  // namespace
}  // namespace keyfall::testing
