/*
 * Runs tweens inside a real engine: a test asks the TweenManager for a tween, steps frames with
 * engine.frame or runFor, then reads the moved value back. Several moves are linear, cover a
 * distance of 1 and last 1 second, so the expected position is simply the time played. The table
 * tests build a new engine for each case, so that neither playing time nor tweens carry over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::frameTime;
using testing::runFor;

// For positions reached midway, where progress comes from summed float frame times. End values are
// compared exactly instead.
constexpr float tolerance = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    // Has to stay the first member: members initialise in declaration order, and the two
    // references below are taken from it.
    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Word");
};

TEST_F(TweenTest, PlaysFromTheFrameAfterItIsMadeByTheFrameTime) {
    tweens.moveLocalX(object, 1, 1).setEase(Ease::Linear);
    engine.frame(frameTime);
    EXPECT_NEAR(object.transform().localPosition.x, frameTime, tolerance);

    // Made during a frame, before the tweens' turn in it.
    Object& other = engine.scene().createObject("Other");
    // The delay of 0 makes the callback run within the next frame. That frame must leave the new
    // tween at 0, and the one after it moves it by a single frameTime.
    engine.scheduler().invoke(&other, 0, [&] { tweens.moveLocalX(other, 1, 1).setEase(Ease::Linear); });
    engine.frame(frameTime);
    EXPECT_EQ(other.transform().localPosition.x, 0);
    engine.frame(frameTime);
    EXPECT_NEAR(other.transform().localPosition.x, frameTime, tolerance);
}

TEST_F(TweenTest, WaitsForItsDelayAndTakesItsStartWhenItStartsMoving) {
    tweens.moveLocalX(object, 2, 0.5f).setEase(Ease::Linear);
    // At 0.75 s this tween is halfway through its own 0.5 s, so it stands at 2 + (3 - 2) / 2 =
    // 2.5. Had it taken its start when it was made, it would stand at 1.5.
    tweens.moveLocalX(object, 3, 0.5f).setEase(Ease::Linear).setDelay(0.5f);
    runFor(engine, 0.25f);
    EXPECT_NEAR(object.transform().localPosition.x, 1, tolerance);
    runFor(engine, 0.5f);
    // The second tween starts from where the first one left off, not from 0.
    EXPECT_NEAR(object.transform().localPosition.x, 2.5f, tolerance);
}

TEST_F(TweenTest, PauseStopsWhereItStandsAndPlayGoesOnFromThere) {
    Tweener move = tweens.moveLocalX(object, 1, 1).setEase(Ease::Linear);
    runFor(engine, 0.25f);
    move.pause();
    EXPECT_FALSE(move.isPlaying());
    // Time spent paused does not count: 0.25 s before and 0.5 s after give 0.75.
    runFor(engine, 0.5f);
    EXPECT_NEAR(object.transform().localPosition.x, 0.25f, tolerance);
    move.play();
    runFor(engine, 0.5f);
    EXPECT_NEAR(object.transform().localPosition.x, 0.75f, tolerance);
}

TEST_F(TweenTest, EasesShapeTheProgress) {
    struct Case {
        std::optional<Ease> ease;  // none: the default
        float time;
        float expected;
    };
    // Worked by hand, InQuad at 0.25 is 0.25² = 0.0625 and OutQuad is 1 - 0.75² = 0.4375. OutBack
    // goes past 1 before it settles. The last row sets no ease and expects OutQuad's value, 1 -
    // 0.5² = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.25f, 0.0625f},     {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {std::nullopt, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ease " << (c.ease ? static_cast<int>(*c.ease) : -1) << " at " << c.time);
        Engine local;
        Object& o = local.scene().createObject("Eased");
        float value = 0;
        Tweener tween = local.tweens().to(
            o, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1);
        if (c.ease) tween.setEase(*c.ease);
        runFor(local, c.time);
        EXPECT_NEAR(value, c.expected, tolerance);
    }
}

TEST_F(TweenTest, AFrameThatPassesTheEndLandsExactlyOnTheEndValue) {
    // Starting from 0.1 matters: start + (end - start) in floats need not round to exactly 0.7, so
    // the end value must be written as given.
    object.transform().localPosition = {0.1f, 0, 0};
    Tweener move = tweens.moveLocalX(object, 0.7f, 0.3f).setEase(Ease::OutBack);
    Tweener scale = tweens.scale(object, 0.7f, 0.3f).setEase(Ease::InOutSine);
    engine.frame(5);
    EXPECT_EQ(object.transform().localPosition.x, 0.7f);
    EXPECT_EQ(object.transform().localScale, (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_TRUE(move.isComplete());
    EXPECT_FALSE(move.isPlaying());
}

TEST_F(TweenTest, ATweenOfExactlyNFramesEndsInFrameN) {
    // Three frames of 0.1f add up to a little less than 0.3f.
    Tweener move = tweens.moveLocalY(object, 2.5f, 0.3f);
    engine.frame(0.1f);
    engine.frame(0.1f);
    // The end may come neither a frame early, checked here, nor slip into a fourth frame.
    EXPECT_FALSE(move.isComplete());
    engine.frame(0.1f);
    EXPECT_TRUE(move.isComplete());
    EXPECT_EQ(object.transform().localPosition.y, 2.5f);
}

TEST_F(TweenTest, CallsBackOncePerCompletionAndSeesTheEndValues) {
    int calls = 0;
    Vec3 seen;
    Tweener tween = tweens.scale(object, 2, 0.3f).onComplete([&] {
        ++calls;
        // Reads the scale inside the callback, which proves the end value is written before the
        // callback runs.
        seen = object.transform().localScale;
    });
    runFor(engine, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, (Vec3{2, 2, 2}));

    // The handler stays attached over a restart, so the second run raises the count to 2.
    tween.restart();
    runFor(engine, 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float time;
        float expected;
        bool complete;
    };
    // Yoyo plays every second pass backwards: 1.25 s is 0.25 into pass two, so 1 - 0.25 = 0.75.
    // Three passes therefore end at 1 and two end back at 0. A count of -1 loops without end and
    // does not complete.
    const Case cases[] = {
        {3, LoopType::Restart, 0.5f, 0.5f, false},
        {3, LoopType::Restart, 1.25f, 0.25f, false},
        {3, LoopType::Restart, 2.75f, 0.75f, false},
        {3, LoopType::Restart, 3.5f, 1, true},
        {3, LoopType::Yoyo, 1.25f, 0.75f, false},
        {3, LoopType::Yoyo, 2.25f, 0.25f, false},
        {3, LoopType::Yoyo, 3.5f, 1, true},
        {2, LoopType::Yoyo, 2.5f, 0, true},
        {-1, LoopType::Restart, 100.25f, 0.25f, false},
        {-1, LoopType::Yoyo, 101.25f, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.loops << " loops, yoyo " << (c.type == LoopType::Yoyo) << " at " << c.time);
        Engine local;
        Object& o = local.scene().createObject("Looped");
        Tweener tween = local.tweens().moveLocalX(o, 1, 1).setEase(Ease::Linear).setLoops(c.loops, c.type);
        runFor(local, c.time);
        // Looser than tolerance, since the endless cases add up more than 100 s of frames.
        EXPECT_NEAR(o.transform().localPosition.x, c.expected, 1e-3f);
        EXPECT_EQ(tween.isComplete(), c.complete);
    }
}

}  // namespace
}  // namespace keyfall::engine
