/*
 * Checks the two rules that place the window, first as plain functions and then through a real
 * Window. centredPlace shrinks a wanted size to the display and centres it; storedPlaceToTake
 * accepts a remembered place or answers nothing. The table tests give displays and borders as
 * numbers, so they need no screen. The DummyWindow tests then show how moveTo and a following
 * apply combine the two rules.
 */
#include "platform/sdl/window/window_place.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdl/window/window.h"

namespace keyfall::sdl {

// Declared in the namespace of WindowPlace, outside the unnamed one, so that GoogleTest finds it
// by argument-dependent lookup and prints readable places when a comparison fails.
std::ostream& operator<<(std::ostream& out, const WindowPlace& place) {
    return out << place.width << "x" << place.height << " at " << place.x << "," << place.y;
}

namespace {

// The first rectangle is the whole display and the second the part that panels leave usable; here
// they are the same.
const DisplayArea fullHd{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
// A 1920 by 1080 display with a 40-pixel panel along its bottom.
const DisplayArea fullHdWithPanel{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
// Starts at x 1920, exactly where fullHd ends, so the two form one desktop without a gap.
const DisplayArea qhdOnTheRight{{1920, 0, 2560, 1440}, {1920, 0, 2560, 1440}};
const DisplayArea hd{{0, 0, 1280, 720}, {0, 0, 1280, 720}};
// A title bar and thin edges, as a window manager draws them.
const Borders framed{30, 1, 1, 1};

struct CentredCase {
    const char* name;
    DisplayArea display;
    Borders borders;
    int width;
    int height;
    WindowPlace expected;
};

class CentredPlace : public ::testing::TestWithParam<CentredCase> {};

TEST_P(CentredPlace, FitsTheUsableAreaLessBordersAtTheGamesAspect) {
    const CentredCase& c = GetParam();
    EXPECT_EQ(centredPlace(c.display, c.borders, c.width, c.height), c.expected);
}

// Under the panel and borders, 1040 - 30 - 1 leaves 1009 pixels of height, and 607 * 1009 / 1080
// gives a width of 567. The place is that of the content, so y is 30, below the title bar. On the
// second display the offset is added: 1920 + (2560 - 720) / 2 = 2840. Halves are rounded down, as
// in (1920 - 607) / 2 = 656.
INSTANTIATE_TEST_SUITE_P(
    Displays, CentredPlace,
    ::testing::Values(
        CentredCase{"FullDisplayHeightWithoutBorders", fullHd, {}, 607, 1080, {656, 0, 607, 1080}},
        CentredCase{"FullDisplayHeightUnderAPanelAndBorders", fullHdWithPanel, framed, 607, 1080, {676, 30, 567, 1009}},
        CentredCase{"SmallerThanTheDisplay", fullHd, {}, 540, 960, {690, 60, 540, 960}},
        CentredCase{"LandscapeWiderThanTheDisplay", hd, {}, 1920, 1080, {0, 0, 1280, 720}},
        CentredCase{"OnASecondDisplay", qhdOnTheRight, framed, 720, 1280, {2840, 94, 720, 1280}}),
    [](const ::testing::TestParamInfo<CentredCase>& info) { return info.param.name; });

struct StoredCase {
    const char* name;
    std::vector<DisplayArea> displays;
    Borders borders;
    WindowPlace stored;
    bool taken;
};

class StoredPlaceRule : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPlaceRule, IsTakenOnlyWhenTheWholeWindowFitsOneDisplay) {
    const StoredCase& c = GetParam();
    const std::optional<WindowPlace> taken = storedPlaceToTake(c.displays, c.borders, c.stored);
    // A place is taken unchanged or not at all; it is never moved or shrunk to fit.
    EXPECT_EQ(taken, c.taken ? std::optional<WindowPlace>(c.stored) : std::nullopt);
}

// Borders count towards the fit: with y 40 the title bar starts at 10 and the lower edge ends at
// 1001, within 1040, but with y 100 it ends at 1061. A window that exactly covers the display is
// refused although it fits. The cases at INT_MAX and INT_MIN need care with arithmetic, since a
// sum such as INT_MAX + 200 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlaceRule,
    ::testing::Values(StoredCase{"FitsWithItsBorders", {fullHdWithPanel}, framed, {100, 40, 540, 960}, true},
                      StoredCase{"BottomUnderThePanel", {fullHdWithPanel}, framed, {100, 100, 540, 960}, false},
                      StoredCase{"TitleBarAboveTheDisplay", {fullHdWithPanel}, framed, {100, 10, 540, 960}, false},
                      StoredCase{"HalfOffTheLeftEdge", {fullHd}, {}, {-270, 60, 540, 960}, false},
                      StoredCase{"FullScreenSizeOffToTheRight", {fullHd}, {}, {690, 0, 1920, 1080}, false},
                      StoredCase{"FullScreenSizeExactlyOnTheDisplay", {fullHd}, {}, {0, 0, 1920, 1080}, false},
                      StoredCase{"OnTheSecondDisplay", {fullHd, qhdOnTheRight}, framed, {2000, 100, 720, 1280}, true},
                      StoredCase{"AcrossTwoDisplays", {fullHd, qhdOnTheRight}, {}, {1800, 60, 540, 960}, false},
                      StoredCase{"OnADisplayUnpluggedSince", {fullHd}, framed, {2000, 100, 720, 1280}, false},
                      StoredCase{"NoSize", {fullHd}, {}, {10, 10, 0, 0}, false},
                      StoredCase{"AtTheLargestCoordinate", {fullHd}, {}, {INT_MAX, INT_MAX, 200, 300}, false},
                      StoredCase{"AsLargeAsCanBe", {fullHd}, {}, {INT_MAX - 100, 0, INT_MAX, INT_MAX}, false},
                      StoredCase{"AtTheSmallestCoordinate", {fullHd}, {}, {INT_MIN, INT_MIN, 200, 300}, false}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

// The real window on SDL's display-less driver, whose one display is 1024 by 768 at the origin, with
// no borders.
class DummyWindow : public ::testing::Test {
protected:
    // Named before the window opens.
    struct DummyDriver {
        DummyDriver() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    };
    // Members are built in the order declared, so this must stay above window, whose construction
    // would otherwise come before the variable is set.
    DummyDriver driver;
    Window window{"Keyfall", 300, 400};
};

TEST_F(DummyWindow, ATallerRequestIsCutToTheDisplayAndCentred) {
    window.apply({576, 1024, false});
    // Cut from 1024 to 768 pixels high, the width becomes 576 * 768 / 1024 = 432, and x is (1024 -
    // 432) / 2 = 296.
    EXPECT_EQ(window.place(), (WindowPlace{296, 0, 432, 768}));
}

TEST_F(DummyWindow, AWindowTheSizeOfTheDisplayHasNoPlaceToStore) {
    window.apply({1024, 768, false});
    // Matches the stored-place rule, which would refuse a place of the display's full size.
    EXPECT_EQ(window.place(), std::nullopt);
}

TEST_F(DummyWindow, AStoredPlaceThatFitsOutlivesTheFirstResize) {
    window.moveTo({10, 20, 200, 300});
    // Without the move before it, this request would give 432 x 768 at 296,0, as in the next test.
    window.apply({432, 768, false});
    EXPECT_EQ(window.place(), (WindowPlace{10, 20, 200, 300}));
}

TEST_F(DummyWindow, AStoredPlaceThatDoesNotFitLeavesTheWindowToTheRule) {
    // With x at -90 only 110 of the 200 columns are on the display, so the place is dropped and
    // the next apply centres the window.
    window.moveTo({-90, 20, 200, 300});
    window.apply({432, 768, false});
    EXPECT_EQ(window.place(), (WindowPlace{296, 0, 432, 768}));
}

}  // namespace
}  // namespace keyfall::sdl
