/*
 * Checks how long the engine says a backend may rest before the next frame: 0 means at once,
 * infinity means nothing is waiting. A component makes its request during the first frame's
 * update, then falls silent, and the answer is read after each of two frames. Further tests cover
 * a tween that has run out and the frame time after a rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

// Asks the engine for frames in the ways game code does.
class Asker : public Component {
public:
    // May be empty, which update() allows for; the test empties it after the first frame so that
    // the second asks for nothing.
    std::function<void(Asker&)> onUpdate;
    void update() override {
        if (onUpdate) onUpdate(*this);
    }
    Routine everyFrame() {
        // Never finishes, so it keeps asking for the next frame as long as it runs.
        for (;;) co_await nextFrame();
    }
    Routine waitSeconds(float n) { co_await seconds(n); }
    void nothing() {}
};

// The two answers separate requests that hold for one frame from work that goes on: keepAwake
// gives 0 and then never, a waiting routine 0 both times.
struct WantCase {
    std::string name;
    // Set up in the first frame's update.
    std::function<void(Asker&)> ask;
    // What the engine says after the first frame, and after a second frame that asks nothing more.
    double wantedAfterFirst;
    double wantedAfterSecond;
};

constexpr double never = INFINITY;

class FrameWants : public testing::TestWithParam<WantCase> {};

// The difference of two infinities is not a number, so an infinite answer is checked by its kind
// and not by its distance.
void expectWanted(double said, double expected) {
    if (std::isinf(expected)) {
        EXPECT_TRUE(std::isinf(said)) << said;
    } else {
        EXPECT_NEAR(said, expected, 1e-3);
    }
}

TEST_P(FrameWants, SayHowLongTheBackendMayRest) {
    Engine engine;
    Asker& asker = engine.scene().createObject("asker").addComponent<Asker>();
    asker.onUpdate = GetParam().ask;
    engine.frame(1.0f / 60);
    expectWanted(engine.secondsUntilWanted(), GetParam().wantedAfterFirst);
    asker.onUpdate = {};
    engine.frame(1.0f / 60);
    expectWanted(engine.secondsUntilWanted(), GetParam().wantedAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FrameWants,
    testing::Values(WantCase{"Nothing", [](Asker&) {}, never, never},
                    WantCase{"KeptAwakeForOneFrame", [](Asker& a) { a.engine().keepAwake(); }, 0, never},
                    WantCase{"WakeWithinHoldsOneFrame", [](Asker& a) { a.engine().wakeWithin(0.3); }, 0.3, never},
                    WantCase{"TheSoonerOfTwoWakeUps",
                             [](Asker& a) {
                                 // The later wake-up is asked for first, so an engine that simply
                                 // kept the first request would answer 0.5 and fail.
                                 a.engine().wakeWithin(0.5);
                                 a.engine().wakeWithin(0.2);
                             },
                             0.2, never},
                    WantCase{"ARoutineWaitingFramesWantsEveryFrame",
                             [](Asker& a) {
                                 if (a.time().frameCount() == 1) a.startRoutine(a.everyFrame());
                             },
                             0, 0},
                    WantCase{"ARoutineWaitingSecondsWakesWhenDue",
                             [](Asker& a) {
                                 // The wait starts in the first frame, which leaves the full 2 s;
                                 // the second frame uses up 1/60 s of it, about 1.983 s remaining.
                                 if (a.time().frameCount() == 1) a.startRoutine(a.waitSeconds(2));
                             },
                             2, 2 - 1.0 / 60},
                    WantCase{"ADelayedCallWakesWhenDue",
                             [](Asker& a) {
                                 if (a.time().frameCount() == 1) a.invoke(&Asker::nothing, 1.5f);
                             },
                             1.5, 1.5 - 1.0 / 60},
                    WantCase{"APlayingTweenWantsEveryFrameUntilItEnds",
                             [](Asker& a) {
                                 // The move takes 1 s, far longer than the two frames, so it is
                                 // still playing at both readings.
                                 if (a.time().frameCount() == 1) a.engine().tweens().moveX(a.object(), 10, 1.0f);
                             },
                             0, 0}),
    [](const testing::TestParamInfo<WantCase>& info) { return info.param.name; });

TEST(FrameWants, ATweenThatHasEndedWantsNoMoreFrames) {
    Engine engine;
    Object& object = engine.scene().createObject("moved");
    engine.tweens().moveX(object, 10, 0.05f);
    // Ten frames are about 0.167 s, well past the 0.05 s move.
    for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(object.transform().localPosition.x, 10);
    expectWanted(engine.secondsUntilWanted(), never);
}

TEST(FrameWants, AFrameAfterARestKeepsTheSmoothedFrameTimeOfTheFramesBeforeIt) {
    Engine engine;
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60);
    // The last argument marks a frame that follows a rest. Its 0.1 s counts as delta time and game
    // time, 0.5 + 0.1 = 0.6 s, but stays out of the smoothed value.
    engine.frame(0.1f, {}, true);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f);
    EXPECT_NEAR(engine.time().smoothDeltaTime(), 1.0f / 60, 1e-6f);
    EXPECT_NEAR(engine.time().time(), 30.0f / 60 + 0.1f, 1e-5f) << "game time still follows the clock";
    // An ordinary frame afterwards shows that the long one was not merely held back and blended in
    // later.
    engine.frame(1.0f / 60);
    EXPECT_NEAR(engine.time().smoothDeltaTime(), 1.0f / 60, 1e-6f);
}

}  // namespace
}  // namespace keyfall::engine
