#include <gtest/gtest.h>

#include "gameplay/rectangle_parent.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/animator.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite_renderer.h"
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

}  // namespace
}  // namespace keyfall::testing
