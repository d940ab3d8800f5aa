/*
 * Checks sequences that repeat, either back and forth or from the start again. Expected positions
 * come from folding the elapsed time into one pass: a Yoyo pass back is read from its end, a
 * Restart pass from its beginning. Waits and delays count as part of the pass, so they are
 * replayed too. The long runs also check that neither offsets nor rounding pile up over many
 * passes.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::runFor;

constexpr float tolerance = 1e-3f;

// Compares with a tolerance, because the time is a sum of many 1/60 s steps.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SequenceLoopTest : public ::testing::Test {
protected:
    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& light = engine.scene().createObject("Light");
};

TEST_F(SequenceLoopTest, ALightSweepWaitsMovesWaitsAndComesBackTheSameWay) {
    const Vec3 home{-1, 3, 0};
    const Vec3 far{2.35f, 4.01f, 0};
    light.transform().localPosition = home;
    // One pass takes 10 + 15 + 8 = 33 s and two take 66. At 48.5 s the way back stands at 66 -
    // 48.5 = 17.5 s of the pass, half way through the move; at 40 s it stands at 26 s, still in
    // the last wait.
    Sequence sweep = tweens.sequence()
                         .appendInterval(10)
                         .append(tweens.move(light, far, 15).setEase(Ease::Linear))
                         .appendInterval(8)
                         .setLoops(2, LoopType::Yoyo);
    struct Sample {
        float time;
        Vec3 position;
    };
    const Sample samples[] = {
        {5, home}, {17.5f, lerp(home, far, 0.5f)}, {30, far}, {40, far}, {48.5f, lerp(home, far, 0.5f)}, {60, home},
    };
    float now = 0;
    for (const Sample& s : samples) {
        // Sample times count from the start, so only the difference is run and the samples must be
        // in ascending order.
        runFor(engine, s.time - now);
        now = s.time;
        SCOPED_TRACE(::testing::Message() << "at " << s.time << " s");
        expectNear(light.transform().position(), s.position);
        EXPECT_TRUE(sweep.isPlaying());
    }
    runFor(engine, 6);
    EXPECT_TRUE(sweep.isComplete());
}

TEST_F(SequenceLoopTest, RewindingASweepGoesBackToItsStartIncludingItsFirstWait) {
    Sequence sweep = tweens.sequence()
                         .appendInterval(10)
                         .append(tweens.move(light, {2.35f, 4.01f, 0}, 15))
                         .appendInterval(8)
                         .setLoops(2, LoopType::Yoyo);
    runFor(engine, 20);
    sweep.rewind();
    EXPECT_FALSE(sweep.isPlaying());
    EXPECT_EQ(light.transform().position(), (Vec3{0, 0, 0}));
    sweep.play();
    // Still within the first wait of 10 s. Had the rewind stopped at the start of the move, the
    // light would be well on its way.
    runFor(engine, 9.5f);
    EXPECT_EQ(light.transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(SequenceLoopTest, PlayingBackIntoATweensDelayShowsItsStartAgain) {
    tweens.sequence()
        .append(tweens.moveLocalX(light, 1, 1).setEase(Ease::Linear).setDelay(1))
        .setLoops(2, LoopType::Yoyo);
    runFor(engine, 1.5f);
    EXPECT_NEAR(light.transform().localPosition.x, 0.5f, tolerance);
    // At 3.5 s the way back is at 0.5 s of the pass, inside the delay. The start has to be written
    // exactly, or the value of the last frame before the delay would remain.
    runFor(engine, 2);
    EXPECT_EQ(light.transform().localPosition.x, 0);
}

TEST_F(SequenceLoopTest, DriftingStarsRepeatFromTheirStartForever) {
    Object& star = light;
    star.transform().localPosition = {1, 1, 0};
    star.transform().localRotation = 30;
    // Relative to the start at (1, 1): after 1 of 4 s it is (1 + 0.75, 1 - 0.5). Each pass begins
    // at the same start again, so 5 s give the same point and the offset does not add up.
    Sequence drift = tweens.sequence()
                         .append(tweens.move(star, {3, -2, 0}, 4).setRelative().setEase(Ease::Linear))
                         .setLoops(-1, LoopType::Restart);
    Sequence spin = tweens.sequence()
                        .append(tweens.rotate(star, -720, 20).setRelative().setEase(Ease::Linear))
                        .setLoops(-1, LoopType::Restart);
    runFor(engine, 1);
    expectNear(star.transform().position(), {1.75f, 0.5f, 0});
    runFor(engine, 4);
    expectNear(star.transform().position(), {1.75f, 0.5f, 0});
    // -36 degrees a second for 5 s is -180. The angle is not wrapped into 0 to 360.
    EXPECT_NEAR(star.transform().rotation(), 30 - 180, tolerance);
    // 200 s are exactly 50 passes of the drift and 10 of the spin, so both should stand where they
    // were.
    runFor(engine, 200);
    expectNear(star.transform().position(), {1.75f, 0.5f, 0});
    EXPECT_NEAR(star.transform().rotation(), 30 - 180, 0.01f);
    EXPECT_TRUE(drift.isPlaying());
    EXPECT_TRUE(spin.isPlaying());
}

}  // namespace
}  // namespace keyfall::engine
