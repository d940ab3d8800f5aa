/*
 * Checks the frame lengths FrameClock returns when the wall and the device time are variables the
 * test moves by hand.
 */
#include "platform/sdl/frames/frame_clock.h"

#include <gtest/gtest.h>

namespace keyfall::sdl {
namespace {

// A frame clock on clocks the test moves.
struct Clocks {
    double wall = 100;
    double device = 0;
    // The lambdas read the fields through this, so a Clocks must outlive its FrameClocks and stay
    // where it is.
    FrameClock withDevice() {
        return FrameClock([this] { return wall; }, [this] { return device; });
    }
    FrameClock wallOnly() {
        return FrameClock([this] { return wall; }, {});
    }
};

TEST(FrameClock, FollowsTheWallUntilTheDevicePlaysThenTheDevice) {
    Clocks clocks;
    FrameClock clock = clocks.withDevice();
    clocks.wall += 0.016;
    EXPECT_NEAR(clock.next(), 0.016, 1e-9) << "the device has not started";
    clocks.wall += 0.017;
    clocks.device = 0.005;
    EXPECT_NEAR(clock.next(), 0.017, 1e-9) << "the device only started during this frame";
    // The wall moves 0.017 here and the device 0.0165, and the device's step is the answer. One
    // frame earlier, when the device first left 0, its 0.005 was not used.
    clocks.wall += 0.017;
    clocks.device += 0.0165;
    EXPECT_NEAR(clock.next(), 0.0165, 1e-9) << "a device a little slower than the wall sets the pace";
    clocks.wall += 0.016;
    EXPECT_NEAR(clock.next(), 0, 1e-9) << "a device that has not moved holds the game";
}

TEST(FrameClock, WithoutADeviceFollowsTheWallAndAStallCountsForATenthAtMost) {
    Clocks clocks;
    FrameClock clock = clocks.wallOnly();
    clocks.wall += 0.02;
    EXPECT_NEAR(clock.next(), 0.02, 1e-9);
    clocks.wall += 3;
    EXPECT_NEAR(clock.next(), FrameClock::longestFrame, 1e-9);

    FrameClock playing = clocks.withDevice();
    clocks.device = 1;
    // This call takes in the device's start, so the next one measures 2 seconds of playing and is
    // cut to longestFrame.
    playing.next();
    clocks.device += 2;
    EXPECT_NEAR(playing.next(), FrameClock::longestFrame, 1e-9);
}

}  // namespace
}  // namespace keyfall::sdl
