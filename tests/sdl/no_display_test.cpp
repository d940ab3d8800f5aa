#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/window/window.h"

namespace keyfall::sdl {
namespace {

// Only the desktop drivers, and nothing for them to reach: what a shell without a display sees.
TEST(Window, SaysThereIsNoDisplayAndHowToRunWithout) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11,wayland", 1);
    try {
        Window window("Keyfall", 540, 960);
        FAIL() << "a window opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("no display"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("xvfb-run -a scripts/play ..."));
    }
}

}  // namespace
}  // namespace keyfall::sdl
