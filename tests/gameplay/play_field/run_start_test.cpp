#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/background_loads.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

TEST(RunStart, APressStartsTheSongAndTheFieldAFifthOfASecondLaterAndASecondPressDoesNothing) {
    PlayFieldWorld world({evenNotes(30, 1.5, 0.5)});
    world.open();
    gameplay::RectangleControl& field = world.field();
    EXPECT_EQ(field.trackNotes.size(), 13u);
    EXPECT_EQ(field.noteObjectCount, 0);
    const float before = field.transform().position().y;

    world.pressStart();
    world.frames(1);
    EXPECT_TRUE(field.isBtnStartPressed);
    EXPECT_EQ(field.footer->currentClip(), "SlideOut");
    EXPECT_EQ(field.btnStart->object().getComponent<engine::Animator>()->currentClip(), "Pressed");
    world.pressStart();
    world.frames(6);
    EXPECT_FALSE(RectangleParent::isGameStart);
    EXPECT_FALSE(world.song().audioCom->isPlaying());
    EXPECT_EQ(field.transform().position().y, before);

    // At 60 frames a second the 7 frames so far are about 0.12 s, and these 8 bring the total to
    // 15, or 0.25 s, so the start at 0.2 s falls between the two sets of checks.
    world.frames(8);
    EXPECT_TRUE(RectangleParent::isGameStart);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
    EXPECT_LT(field.transform().position().y, before);
    EXPECT_TRUE(field.btnStart->object().activeSelf());
    world.frames(20);
    EXPECT_FALSE(field.btnStart->object().activeSelf());
}

TEST(RunStart, ALiveFieldWantsEveryFrameWhileItsTilesFall) {
    PlayFieldWorld world({evenNotes(30, 1.5, 0.5)});
    world.open();
    world.pressStart();
    world.frames(15);
    ASSERT_TRUE(RectangleParent::isGameStart);
    // Long after the start's animations, while the tiles fall.
    for (int i = 0; i < 120; ++i) {
        world.frames(1);
        ASSERT_EQ(world.engine().secondsUntilWanted(), 0) << "frame " << i;
    }
}

// A backend whose frames go on while a song decodes on a worker thread: the run starts as it does when the
// decoding holds a frame, and a run left while its song decodes lets the worker finish before it goes.
class BackgroundLoading : public ::testing::Test {
protected:
    engine::BackgroundLoads loads;
};

TEST_F(BackgroundLoading, TheRunStartsAsItDoesWhenTheDecodingHoldsAFrame) {
    PlayFieldWorld world({evenNotes(30, 1.5, 0.5)});
    world.engine().services().provide(loads);
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    // Frames go on, each a little apart on the clock, until the worker has decoded the song.
    auto* field = static_cast<gameplay::RectangleControl*>(nullptr);
    for (int frame = 0; frame < 5000 && (field == nullptr || field->trackNotes.size() != 13u); ++frame) {
        world.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        field = world.engine().scene().findComponent<gameplay::RectangleControl>();
    }
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->trackNotes.size(), 13u);
    world.frames(1);
    world.pressStart();
    world.frames(15);
    EXPECT_TRUE(RectangleParent::isGameStart);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
}

TEST_F(BackgroundLoading, ARunLeftWhileItsSongDecodesWaitsForTheWorker) {
    PlayFieldWorld world({evenNotes(120, 1.5, 0.5)});
    world.engine().services().provide(loads);
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    world.frames(2);
}

}  // namespace
}  // namespace keyfall::testing
