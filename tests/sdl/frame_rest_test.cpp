/*
 * Runs a series of frames through one FrameRest and checks how the loop should wait after the last
 * of them, either paced at the full rate or resting for some seconds.
 */
#include "platform/sdl/frames/frame_rest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace keyfall::sdl {
namespace {

struct Frame {
    double now;
    bool changed;
    double wantedIn;
};

struct RestCase {
    std::string name;
    std::vector<Frame> frames;
    // How the loop waits after the last frame.
    bool paced;
    double seconds;
};

class FrameRests : public testing::TestWithParam<RestCase> {};

TEST_P(FrameRests, AfterTheLastFrame) {
    FrameRest rest;
    FrameRest::Wait wait{};
    for (const Frame& f : GetParam().frames) wait = rest.after(f.now, f.changed, f.wantedIn);
    EXPECT_EQ(wait.paced, GetParam().paced);
    if (!wait.paced) {
        // For a paced wait the seconds are not looked at, so the 0 in those cases is only a
        // filler.
        EXPECT_DOUBLE_EQ(wait.seconds, GetParam().seconds);
    }
}

constexpr double never = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    Sdl, FrameRests,
    testing::Values(RestCase{"AChangedPictureRunsAtTheFullRate", {{10, true, never}}, true, 0},
                    RestCase{"AStillPictureSettlesFirst", {{10, true, never}, {10.4, false, never}}, true, 0},
                    RestCase{"ASettledPictureRestsAtMostATenth", {{10, true, never}, {10.6, false, never}}, false, 0.1},
                    RestCase{"ARestEndsAtTheEnginesWakeUp", {{10, true, never}, {10.6, false, 0.03}}, false, 0.03},
                    RestCase{"AnEngineThatWantsFramesKeepsThemComing", {{10, true, never}, {10.6, false, 0}}, true, 0},
                    RestCase{"TheSettlingCountsFromTheLastWantedFrame",
                             {{10, true, never}, {10.6, false, 0}, {10.8, false, never}},
                             true,
                             0},
                    RestCase{"NeverAChangeStillRests", {{10, false, never}}, false, 0.1}),
    [](const testing::TestParamInfo<RestCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::sdl
