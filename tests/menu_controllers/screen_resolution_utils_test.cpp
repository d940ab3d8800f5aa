/*
 * Checks how the window's size follows from the display's height and an aspect, which is width
 * over height. The first test calls the bare function; the others let the component run in a
 * headless engine whose screen records what it was asked for. They compare the whole list of
 * requests, so a second request fails them as surely as a wrong size.
 */
#include "menu/screens/screen_resolution_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/headless/headless_runner.h"

namespace keyfall::menu {
namespace {

using Request = headless::RecordingScreen::Request;

TEST(ScreenResolutionFor, KeepsUpTo1280PixelsThen1280ThenHalfTheHeight) {
    struct Case {
        int screenHeight;
        float aspect;
        ScreenResolution expected;
    };
    // The cases sit on both sides of each switch. 2560 halves to exactly 1280, while 2562 halves
    // to 1281 and keeps that. Widths are cut down, not rounded: 1500 × 0.5625 = 843.75 gives 843.
    const Case cases[] = {
        {2400, 0.5625f, {720, 1280}}, {3000, 0.5625f, {843, 1500}},
        {1280, 0.5625f, {720, 1280}}, {1024, 0.5625f, {576, 1024}},
        {1281, 0.5625f, {720, 1280}}, {2560, 0.5625f, {720, 1280}},
        {2562, 0.5625f, {720, 1281}}, {1, 2.0f, {2, 1}},
        {900, 1.6f, {1440, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenHeight << " pixels high at aspect " << c.aspect);
        EXPECT_EQ(screenResolutionFor(c.screenHeight, c.aspect), c.expected);
    }
    EXPECT_THROW(screenResolutionFor(0, 0.5625f), std::invalid_argument);
    EXPECT_THROW(screenResolutionFor(1920, 0), std::invalid_argument);
}

TEST(ScreenResolutionUtilsTest, SizesTheWindowOnceOnItsFirstFrameWindowedUnlessAskedToFillTheScreen) {
    struct Case {
        int displayHeight;
        bool fullScreen;
        Request asked;
        int widthAfter, heightAfter;
    };
    const Case cases[] = {
        {2400, false, {720, 1280, false}, 720, 1280},
        {1024, false, {576, 1024, false}, 576, 1024},
        {3000, true, {843, 1500, true}, 1687, 3000},  // the whole display
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "display " << c.displayHeight << (c.fullScreen ? ", full screen" : ""));
        engine::Engine engine;
        // The width is whole-number division: 3000 × 9 / 16 = 1687.5 becomes 1687, the width the
        // full-screen case expects afterwards.
        headless::HeadlessRunner runner(engine, nullptr,
                                        {.displayWidth = c.displayHeight * 9 / 16, .displayHeight = c.displayHeight});
        engine.scene().createObject("Resolution").addComponent<ScreenResolutionUtils>().fullScreen = c.fullScreen;
        // Three frames are run so that a request repeated after the first frame would show up as
        // an extra entry.
        runner.frames(3);
        EXPECT_EQ(runner.screen().requests, std::vector<Request>{c.asked});
        EXPECT_EQ(engine.screenWidth(), c.widthAfter);
        EXPECT_EQ(engine.screenHeight(), c.heightAfter);
    }
}

TEST(ScreenResolutionUtilsTest, TakesTheAspectOfTheCameraItIsGiven) {
    engine::Engine engine;
    headless::HeadlessRunner runner(engine, nullptr, {.displayHeight = 2400});
    engine::Camera wide;
    // The aspect is 1600 / 1000 = 1.6, unlike the display's, and 1280 × 1.6 = 2048 is the width
    // expected below.
    wide.setPixelSize(1600, 1000);
    engine.scene().createObject("Resolution").addComponent<ScreenResolutionUtils>().cam = &wide;
    runner.frames(1);
    EXPECT_EQ(runner.screen().requests, (std::vector<Request>{{2048, 1280, false}}));
}

}  // namespace
}  // namespace keyfall::menu
