#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/sdl/window.h"

namespace keyfall::sdl {
namespace {

// A stored place and whether the window takes it, on SDL's display-less driver, whose one display
// is 1024 by 768 at the origin.
struct PlaceCase {
    const char* name;
    WindowPlace stored;
    bool taken;
};

class StoredPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StoredPlace, IsTakenOnlyWhenItsMiddleLiesOnADisplay) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window("Keyfall", 300, 400);
    const std::optional<WindowPlace> before = window.place();
    ASSERT_TRUE(before.has_value());
    window.moveTo(GetParam().stored);
    const std::optional<WindowPlace> after = window.place();
    ASSERT_TRUE(after.has_value());
    const WindowPlace expected = GetParam().taken ? GetParam().stored : *before;
    EXPECT_EQ(after->x, expected.x);
    EXPECT_EQ(after->y, expected.y);
    EXPECT_EQ(after->width, expected.width);
    EXPECT_EQ(after->height, expected.height);
}

INSTANTIATE_TEST_SUITE_P(Places, StoredPlace,
                         ::testing::Values(PlaceCase{"OnTheDisplay", {10, 20, 200, 300}, true},
                                           PlaceCase{"HalfOffTheLeftEdge", {-90, 20, 200, 300}, true},
                                           PlaceCase{"FarRightOfIt", {100000, 20, 200, 300}, false},
                                           PlaceCase{"FarAboveIt", {10, -100000, 200, 300}, false},
                                           PlaceCase{"AtTheLargestCoordinate", {INT_MAX, INT_MAX, 200, 300}, false},
                                           PlaceCase{"AsLargeAsCanBe", {INT_MAX - 100, 0, INT_MAX, INT_MAX}, false},
                                           PlaceCase{"AtTheSmallestCoordinate", {INT_MIN, INT_MIN, 200, 300}, false}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::sdl
