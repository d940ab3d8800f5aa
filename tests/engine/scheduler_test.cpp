/*
 * Checks when routines and delayed calls run relative to frames and updates, and how they end.
 * Recorder components write each event to a journal owned by the fixture, and the tests compare
 * its lines or look for single ones. Time moves only through frames(), so the frame in which
 * something happens is exact. Two components, a and b, let a test stop or break one and see that
 * the other goes on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

// Writes what happens, in order, to a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, so the journal must live as long as anything here still
    // writes to it.
    explicit Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void update() override { journal_.push_back("update " + name_); }

    // Writes only after each wait, so starting it leaves no line; "step a 1" appears in the first
    // frame that resumes it.
    Routine waitFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
            journal_.push_back("step " + name_ + " " + std::to_string(i + 1));
        }
    }
    Routine waitSeconds(float seconds) {
        journal_.push_back("begin " + name_);
        // Qualified because the parameter named seconds hides the function of the same name.
        co_await engine::seconds(seconds);
        journal_.push_back("resumed " + name_ + " at frame " + std::to_string(time().frameCount()));
    }
    Routine failAfterOneFrame() {
        co_await nextFrame();
        throw std::runtime_error("the archive is damaged");
    }
    Routine stopsItself() {
        co_await nextFrame();
        // Stopping from inside does not cut the routine short here: the next line still runs, and
        // the routine ends at the wait after it.
        stopAllRoutines();
        journal_.push_back("stopping " + name_);
        co_await nextFrame();
        journal_.push_back("never " + name_);
    }
    void ping() { journal_.push_back("ping " + name_); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() {
        engine.log().setEcho(false);
        a = &engine.scene().createObject("a").addComponent<Recorder>(journal, "a");
        b = &engine.scene().createObject("b").addComponent<Recorder>(journal, "b");
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    bool logged(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    Engine engine;
    std::vector<std::string> journal;
    Recorder* a = nullptr;
    Recorder* b = nullptr;
};

TEST_F(SchedulerTest, RoutinesResumeAfterAllUpdatesInStartOrder) {
    frames(1);
    // b starts first although a was created first, so the order of the steps can only come from
    // the order of starting.
    b->startRoutine(b->waitFrames(1));
    a->startRoutine(a->waitFrames(1));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"update a", "update b", "step b 1", "step a 1"}));
}

TEST_F(SchedulerTest, RoutineRunsAtOnceUpToItsFirstWait) {
    a->startRoutine(a->waitSeconds(1));
    // No frame has run, so the line was written inside startRoutine itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin a"}));
}

// framesUntilResumed counts from the frame after the start. At 0.1 s a frame, a wait of 0.25 s has
// 0.2 s behind it after two frames and is due in the third.
struct WaitCase {
    float frameTime;
    float wait;
    int framesUntilResumed;
};

// GoogleTest finds this by its name and the argument's type and uses it to describe a case in its
// output.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << "wait " << c.wait << " s at frame time " << c.frameTime; }

class SecondsWait : public SchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SecondsWait, ResumesOnTheFirstFrameAtOrAfterTheWait) {
    const WaitCase c = GetParam();
    // Three frames go by first, so the expected frame number is 3 plus the frames waited, and a
    // count taken from the engine's start would show up as wrong.
    frames(3, c.frameTime);
    a->startRoutine(a->waitSeconds(c.wait));
    frames(c.framesUntilResumed - 1, c.frameTime);
    EXPECT_FALSE(logged("resumed a at frame " + std::to_string(3 + c.framesUntilResumed)));
    frames(1, c.frameTime);
    // The line names the frame in which the routine resumed, so finding it rules out both an
    // earlier and a later frame.
    EXPECT_TRUE(logged("resumed a at frame " + std::to_string(3 + c.framesUntilResumed)));
}

// Waits of zero and of half a frame both take one frame: a routine that waits does not go on
// within the frame it started in.
INSTANTIATE_TEST_SUITE_P(Waits, SecondsWait,
                         ::testing::Values(WaitCase{1.0f / 60, 0.5f, 30}, WaitCase{1.0f / 60, 0.2f, 12},
                                           WaitCase{1.0f / 30, 0.5f, 15}, WaitCase{0.1f, 0.25f, 3},
                                           WaitCase{1.0f / 60, 0.0f, 1}, WaitCase{1.0f / 60, 1.0f / 120, 1}));

// Frame times whose sum falls a hair short of the wait: three frames of 0.1 s add up to less than 0.3 s in
// floating point, yet the routine is due in the third frame, not the fourth.
INSTANTIATE_TEST_SUITE_P(SumsThatFallShort, SecondsWait,
                         ::testing::Values(WaitCase{0.1f, 0.3f, 3}, WaitCase{0.05f, 0.6f, 12},
                                           WaitCase{0.02f, 1.0f, 50}, WaitCase{0.02f, 3.0f, 150}));

TEST_F(SchedulerTest, StoppingOneComponentsRoutinesLeavesTheOthers) {
    a->startRoutine(a->waitFrames(3));
    b->startRoutine(b->waitFrames(3));
    frames(1);
    a->stopAllRoutines();
    frames(3);
    EXPECT_TRUE(logged("step a 1"));
    EXPECT_FALSE(logged("step a 2"));
    EXPECT_TRUE(logged("step b 3"));
}

TEST_F(SchedulerTest, StoppingOneRoutineByItsHandle) {
    RoutineHandle first = a->startRoutine(a->waitFrames(2));
    // A second routine of the same component, to show that a handle stops only its own. Its wait
    // of zero ends in frame 1.
    a->startRoutine(a->waitSeconds(0));
    a->stopRoutine(first);
    frames(2);
    EXPECT_FALSE(engine.scheduler().isRunning(first));
    EXPECT_FALSE(logged("step a 1"));
    EXPECT_TRUE(logged("resumed a at frame 1"));
}

TEST_F(SchedulerTest, DelayedCallRunsOnceAfterItsDelay) {
    a->invoke(&Recorder::ping, 0.5f);
    // 29 frames come to about 0.483 s, just short of the delay; the 30th reaches 0.5 s. The 60
    // frames after that would show a call that repeats.
    frames(29);
    EXPECT_FALSE(logged("ping a"));
    frames(1);
    frames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ping a"), 1);
}

TEST_F(SchedulerTest, DelayedCallsOutliveStoppedRoutines) {
    a->invoke(&Recorder::ping, 0.1f);
    a->stopAllRoutines();
    // The delay of 0.1 s is six frames, so ten leave room to spare.
    frames(10);
    EXPECT_TRUE(logged("ping a"));
}

TEST_F(SchedulerTest, FailingRoutineEndsAndIsLoggedWhileOthersGoOn) {
    a->startRoutine(a->failAfterOneFrame());
    b->startRoutine(b->waitFrames(2));
    // The exception comes in the first frame and b's second step in the next, so the error has
    // neither left engine.frame nor stopped the scheduler.
    frames(2);
    EXPECT_TRUE(engine.log().contains("the archive is damaged"));
    EXPECT_EQ(engine.scheduler().runningRoutines(a), 0);
    EXPECT_TRUE(logged("step b 2"));
}

TEST_F(SchedulerTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    a->startRoutine(a->stopsItself());
    frames(3);
    EXPECT_TRUE(logged("stopping a"));
    EXPECT_FALSE(logged("never a"));
}

TEST_F(SchedulerTest, StopAllRoutinesEndsEveryOwnersRoutines) {
    a->startRoutine(a->waitFrames(2));
    b->startRoutine(b->waitFrames(2));
    // Called on the scheduler and not on a component, which is why it reaches the routines of both
    // owners.
    engine.scheduler().stopAllRoutines();
    frames(2);
    EXPECT_FALSE(logged("step a 1"));
    EXPECT_FALSE(logged("step b 1"));
}

TEST_F(SchedulerTest, DestroyedComponentsRoutinesAndCallsNeverRun) {
    a->startRoutine(a->waitFrames(2));
    a->invoke(&Recorder::ping, 0.05f);
    engine.scene().destroy(a->object());
    // Ten frames are well past both the first step and the three frames of the 0.05 s delay, so
    // silence means they were dropped and not merely late.
    frames(10);
    EXPECT_FALSE(logged("step a 1"));
    EXPECT_FALSE(logged("ping a"));
}

}  // namespace
}  // namespace keyfall::engine
