// The game on a landscape X screen of 1920 x 1080, seen and clicked from outside as a player does
// (xdotool for the mouse and keys, the screen's own pixels for what is shown): the portrait column
// centred with bars beside it, clicks and the wheel in the bars doing nothing, and F11 both ways with and
// without a window manager. Without Xvfb or xdotool the test reports itself skipped; without openbox only
// the cases that need it are.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/sdl/child_process.h"
#include "tests/sdl/png_reader.h"
#include "tests/sdl/x_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace keyfall {
namespace {

using namespace std::chrono_literals;
using testing::ScreenRect;

constexpr int skipped = 77;
constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
// The portrait column on that screen: 1080 * 540 / 960 pixels wide, centred.
constexpr ScreenRect column{656, 0, 607, 1080};
// Long enough for a sanitised build on a machine that runs every test at once.
constexpr auto patience = 60s;

struct Pixel {
    int r, g, b;
};

bool white(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }
bool navy(Pixel p) { return p.r < 40 && p.g < 45 && p.b > 45 && p.b < 80; }
bool blue(Pixel p) { return p.b > 200 && p.r < 90; }

// Pixels of a picture within a box that pass a test.
int count(const sdl::RgbaImage& picture, ScreenRect box, const std::function<bool(Pixel)>& test) {
    int found = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const auto i = static_cast<std::size_t>((y * picture.width + x) * 4);
            if (test({picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]})) ++found;
        }
    }
    return found;
}

// The menu drawn whole in `game`, inside `area` of the picture: its navy header along the top and footer
// along the bottom, edge to edge of `game` and no further, and white bars in the rest of the area.
bool showsMenuIn(const sdl::RgbaImage& picture, ScreenRect area, ScreenRect game) {
    const int band = game.height / 20;
    // The header's and the footer's texts and icons are white.
    const ScreenRect header{game.x, game.y, game.width, band};
    const ScreenRect footer{game.x, game.y + game.height - band, game.width, band};
    if (count(picture, header, navy) < header.width * header.height * 2 / 3) return false;
    if (count(picture, footer, navy) < footer.width * footer.height / 2) return false;
    const ScreenRect left{area.x, game.y, game.x - area.x, game.height};
    const ScreenRect right{game.x + game.width, game.y, area.x + area.width - game.x - game.width, game.height};
    for (const ScreenRect& bar : {left, right}) {
        if (bar.width > 0 && count(picture, bar, white) < bar.width * bar.height * 99 / 100) return false;
    }
    return true;
}

// The bounding box of the blue start tile in the column, if it shows.
std::optional<ScreenRect> startTile(const sdl::RgbaImage& picture) {
    int left = screenWidth, top = screenHeight, right = -1, bottom = -1;
    for (int y = 0; y < screenHeight; y += 4) {
        for (int x = 0; x < screenWidth; x += 4) {
            const auto i = static_cast<std::size_t>((y * picture.width + x) * 4);
            if (!blue({picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]})) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A lane wide and a quarter of the column high, not the loading ring or the run's blue ring.
    const auto near = [](int length, int expected) { return std::abs(length - expected) <= expected / 8; };
    if (!near(right - left, column.width / 4) || !near(bottom - top, column.height / 4)) return std::nullopt;
    return ScreenRect{left, top, right - left, bottom - top};
}

class LandscapeWindowTest : public ::testing::Test {
protected:
    void startDesktop(bool withWindowManager) {
        display.emplace(screenWidth, screenHeight, dir / "xvfb.txt");
        desktop.emplace(display->name());
        if (!withWindowManager) return;
        windowManager.emplace(std::vector<std::string>{"openbox"}, display->name(), dir / "openbox.txt");
        ASSERT_TRUE(waitUntil([&] { return desktop->hasWindowManager(); })) << "openbox did not start";
    }

    void startGame(const std::string& arguments) {
        std::vector<std::string> argv{KEYFALL_PROGRAM};
        std::istringstream words(arguments);
        for (std::string word; words >> word;) argv.push_back(word);
        argv.insert(argv.end(), {"--data-dir", (dir / "data").string()});
        game.emplace(argv, display->name(), dir / "game.txt");
    }

    // Polls until the condition holds, up to the test's patience.
    static bool waitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    std::optional<ScreenRect> gameWindow() const { return desktop->window("Keyfall"); }

    // Runs xdotool on the test's display.
    void xdotool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + display->name() + " xdotool " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void clickAt(int x, int y) const {
        xdotool("mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    std::string gameOutput() const {
        std::ifstream file(dir / "game.txt");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    testing::TempDir dir;
    std::optional<testing::VirtualDisplay> display;
    std::optional<testing::XDesktop> desktop;
    std::optional<testing::ChildProcess> windowManager;
    std::optional<testing::ChildProcess> game;
};

// --- F11 both ways -------------------------------------------------------------------------------------

class FullScreenKey : public LandscapeWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullScreenKey, FillsTheScreenWithTheCentredColumnAndGivesTheWindowBack) {
    const bool withWindowManager = GetParam();
    if (withWindowManager && !testing::installed("openbox")) GTEST_SKIP() << "openbox is not installed";
    startDesktop(withWindowManager);
    startGame("--frames 100000");
    std::optional<ScreenRect> windowed;
    ASSERT_TRUE(waitUntil([&] {
        windowed = gameWindow();
        return windowed && showsMenuIn(desktop->picture(), *windowed, *windowed);
    })) << gameOutput();
    const ScreenRect whole{0, 0, screenWidth, screenHeight};
    // Twice there and back: the second switch used to find the first one's leftovers.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        xdotool("mousemove --sync " + std::to_string(windowed->x + windowed->width / 2) + " " +
                std::to_string(windowed->y + windowed->height / 2) + " key F11");
        EXPECT_TRUE(waitUntil([&] { return gameWindow() == whole && showsMenuIn(desktop->picture(), whole, column); }))
            << "full screen: the window is " << (gameWindow() ? gameWindow()->width : 0) << " wide";
        xdotool("key F11");
        EXPECT_TRUE(waitUntil([&] {
            return gameWindow() == windowed && showsMenuIn(desktop->picture(), *windowed, *windowed);
        })) << "back to the window";
    }
    EXPECT_EQ(game->stop(), 0) << gameOutput();
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenKey, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithOpenbox" : "WithoutWindowManager";
                         });

// --- a window the player makes landscape -------------------------------------------------------------

TEST_F(LandscapeWindowTest, AWindowResizedToLandscapeShowsTheColumnInItsMiddle) {
    startDesktop(false);
    startGame("--frames 100000");
    // Once the game has sized its window itself.
    ASSERT_TRUE(waitUntil([&] {
        std::optional<ScreenRect> opened = gameWindow();
        return opened && showsMenuIn(desktop->picture(), *opened, *opened);
    })) << gameOutput();
    xdotool("search --name '^Keyfall$' windowmove 100 100 windowsize 1600 900");
    // 900 * 540 / 960 pixels wide, in the middle of the window.
    const ScreenRect window{100, 100, 1600, 900};
    const ScreenRect inside{100 + 547, 100, 506, 900};
    EXPECT_TRUE(waitUntil([&] { return gameWindow() == window && showsMenuIn(desktop->picture(), window, inside); }));
    EXPECT_EQ(game->stop(), 0) << gameOutput();
}

// --- the renderer ---------------------------------------------------------------------------------------

// Xvfb lets no client render directly, so OpenGL there is Mesa's software rasteriser: the game draws
// with SDL's own software renderer and never loads Mesa, unless OpenGL is asked for by name.
TEST_F(LandscapeWindowTest, LoadsMesasRasteriserOnlyWhenOpenGlIsAskedFor) {
    startDesktop(false);
    startGame("--frames 100000");
    ASSERT_TRUE(waitUntil([&] {
        std::optional<ScreenRect> opened = gameWindow();
        return opened && showsMenuIn(desktop->picture(), *opened, *opened);
    })) << gameOutput();
    std::ifstream maps("/proc/" + std::to_string(game->pid()) + "/maps");
    const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
    const char* named = std::getenv("SDL_RENDER_DRIVER");
    const bool openGlAskedFor = named != nullptr && std::string(named) == "opengl";
    EXPECT_EQ(mapped.find("_dri.so") != std::string::npos, openGlAskedFor);
    EXPECT_EQ(game->stop(), 0) << gameOutput();
}

// --- clicks and the wheel in the menu ----------------------------------------------------------------

struct MenuCase {
    const char* name;
    // What the player does, as xdotool arguments, in screen pixels.
    std::vector<std::string> actions;
    std::string tab;
    bool scrolled;
};

class MenuInFullScreen : public LandscapeWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuInFullScreen, TakesClicksAndTheWheelInTheColumnOnly) {
    const MenuCase& c = GetParam();
    startDesktop(false);
    const std::filesystem::path ready = dir / "ready.png";
    {
        std::ofstream script(dir / "script.txt");
        script << "screenshot " << ready.string() << "\nwait 8\n";
    }
    startGame("menu --fullscreen --script " + (dir / "script.txt").string() + " --report " +
              (dir / "report.json").string());
    // The script's screenshot says the menu has settled in full screen; its wait is the player's turn.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(ready) && game->waitForExit(0ms) == std::nullopt; }))
        << gameOutput();
    for (const std::string& action : c.actions) xdotool(action);
    ASSERT_EQ(game->waitForExit(patience), 0) << gameOutput();

    const sdl::RgbaImage shot = testing::readPng(ready);
    ASSERT_EQ(shot.width, screenWidth) << "the game's screenshot holds the bars too";
    ASSERT_EQ(shot.height, screenHeight);
    EXPECT_TRUE(showsMenuIn(shot, {0, 0, screenWidth, screenHeight}, column));

    std::ifstream file(dir / "report.json");
    const nlohmann::json report = nlohmann::json::parse(file);
    EXPECT_EQ(report["tab"], c.tab);
    if (c.tab == "settings") return;
    ASSERT_FALSE(report["rows"].empty());
    EXPECT_EQ(report["rows"][0]["index"].get<int>() > 0, c.scrolled) << report["rows"].dump();
}

// The footer's tabs sit along the column's bottom, a quarter of its width each; the list above them.
const std::string footer = std::to_string(column.height - 40);
const std::string overTheList = "500";

INSTANTIATE_TEST_SUITE_P(
    Clicks, MenuInFullScreen,
    ::testing::Values(
        MenuCase{"ClicksAndTheWheelInTheBarsDoNothing",
                 {"mousemove --sync 1500 " + overTheList + " click --repeat 5 --delay 50 5",
                  "mousemove --sync 300 " + overTheList + " click --repeat 5 --delay 50 5",
                  "mousemove --sync 1500 " + footer + " click 1", "mousemove --sync 1800 " + footer + " click 1",
                  "mousemove --sync 600 " + footer + " click 1"},
                 "home",
                 false},
        MenuCase{"AClickOnTheSettingsTabInTheColumnOpensIt",
                 {"mousemove --sync " + std::to_string(column.x + column.width * 7 / 8) + " " + footer + " click 1"},
                 "settings",
                 false},
        MenuCase{"AClickOnTheMySongsTabInTheColumnOpensIt",
                 {"mousemove --sync " + std::to_string(column.x + column.width * 3 / 8) + " " + footer + " click 1"},
                 "music",
                 false},
        MenuCase{"TheWheelInTheColumnScrollsTheList",
                 {"mousemove --sync 960 " + overTheList + " click --repeat 3 --delay 50 5"},
                 "home",
                 true}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

// --- taps on the play field --------------------------------------------------------------------------

struct FieldCase {
    const char* name;
    bool inTheLane;
};

class FieldInFullScreen : public LandscapeWindowTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldInFullScreen, TakesATapInTheLaneOnlyNotInTheBarBesideIt) {
    const FieldCase& c = GetParam();
    startDesktop(false);
    startGame("play 1 --fullscreen --max-frames 100000");
    // Once the window covers the screen (before that a click may land in the portrait window on its way
    // to the corner) and the tile has come in and stands still.
    ASSERT_TRUE(waitUntil([&] { return gameWindow() == ScreenRect{0, 0, screenWidth, screenHeight}; })) << gameOutput();
    std::optional<ScreenRect> tile;
    ASSERT_TRUE(waitUntil([&] {
        std::optional<ScreenRect> before = tile;
        tile = startTile(desktop->picture());
        return tile && tile == before;
    })) << gameOutput();
    EXPECT_GE(tile->x, column.x);
    EXPECT_LE(tile->x + tile->width, column.x + column.width);
    const int y = tile->y + tile->height / 2;
    if (c.inTheLane) {
        clickAt(tile->x + tile->width / 2, y);
        EXPECT_TRUE(waitUntil([&] { return !startTile(desktop->picture()); })) << "the start tile was tapped";
    } else {
        // All along both bars at the tile's height.
        for (int x : {20, 200, 400, 600, 650, 1270, 1400, 1600, 1900}) clickAt(x, y);
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(startTile(desktop->picture()), tile) << "the start tile waits on";
    }
    game->stop();
}

INSTANTIATE_TEST_SUITE_P(Taps, FieldInFullScreen,
                         ::testing::Values(FieldCase{"ClicksInTheBarsBesideTheLanes", false},
                                           FieldCase{"AClickOnTheStartTile", true}),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (const char* needed : {"Xvfb", "xdotool"}) {
        if (!keyfall::testing::installed(needed)) {
            std::cout << needed << " is not installed; the landscape window test is skipped\n";
            return keyfall::skipped;
        }
    }
    return RUN_ALL_TESTS();
}
