#include <gtest/gtest.h>

#include <cmath>

#include "app/automation/sync_meter.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

// After a paid continue the field slides back to the height of the loss; a finger that is down during
// the slide must not start the song early, or every later tile would arrive behind its note.
TEST(ContinueSync, TilesStayOnTheMusicWhenTheResumingTouchComesDuringTheSlideBack) {
    std::vector<double> notes;
    for (double at = 1; at < 14; at += 0.4) notes.push_back(at);
    PlayFieldWorld world({notes});
    world.open();
    app::SyncMeter meter;
    world.engine().addSystem(engine::FramePhase::Late, [&] { meter.observe(world.field(), world.song()); });
    world.startRun();
    world.runUntil([&] { return world.offer().circleObject->activeSelf(); }, 6);
    world.offer().continueGame();
    world.runUntil([&] { return !world.offer().circleObject->activeSelf(); }, 2);

    // The finger goes down at once and stays down through the slide.
    world.runner().press({0, 4.5f, 0}, 3);
    world.frames(1);
    EXPECT_FALSE(world.song().audioCom->isPlaying());
    world.seconds(0.35);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
    world.runner().release({0, 4.5f, 0}, 3);
    world.playUntil([&] { return meter.summary().tiles >= 6; }, 4);
    EXPECT_LT(meter.summary().max, 1.0);
}

}  // namespace
}  // namespace keyfall::testing
