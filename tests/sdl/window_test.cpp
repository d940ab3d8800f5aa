// The game in a real window under Xvfb: the play field of the first song, loaded and waiting for the
// start tile, kept as a PNG and checked for what a player sees there. Without xvfb-run the test reports itself
// skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/sdl/png_reader.h"
#include "tests/support/temp_dir.h"

namespace keyfall {
namespace {

constexpr int skipped = 77;

struct Pixel {
    int r, g, b;
};

class WindowTest : public ::testing::Test {
protected:
    // The game on a virtual display of the given size, its window kept at frame 100. The window takes
    // the display's height by the game's rule, so a display 960 pixels high gives a 540 x 960 window.
    void runOnDisplay(int width, int height) {
        std::string command = "xvfb-run -a -s '-screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
                              "x24' '" + std::string(KEYFALL_PROGRAM) + "' --frames 100 --data-dir '" +
                              (dir / "data").string() + "' --screenshot '" + (dir / "shot.png").string() + "' >'" +
                              (dir / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream output(dir / "output.txt");
        ASSERT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(output), {});
        shot = testing::readPng(dir / "shot.png");
    }

    // Pixels of the screenshot within a box (origin upper-left, as the image is stored) that pass a test.
    int count(int left, int top, int right, int bottom, const std::function<bool(Pixel)>& test) const {
        int found = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                auto i = static_cast<std::size_t>((y * shot.width + x) * 4);
                if (test({shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]})) ++found;
            }
        }
        return found;
    }

    testing::TempDir dir;
    sdl::RgbaImage shot;
};

bool white(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }
bool black(Pixel p) { return p.r < 20 && p.g < 20 && p.b < 20; }
bool blue(Pixel p) { return p.b > 200 && p.r < 90; }
bool red(Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; }

TEST_F(WindowTest, ShowsThePlayFieldOfTheFirstSongWaitingForItsStart) {
    ASSERT_NO_FATAL_FAILURE(runOnDisplay(1280, 960));
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(count(0, 0, 540, 960, white), 540 * 960 / 2) << "a white field";
    // The start tile is a lane wide and a quarter of the screen high (135 x 240 pixels), a quarter up.
    EXPECT_GT(count(0, 480, 540, 720, blue), 135 * 240 * 3 / 4) << "the blue start tile";
    EXPECT_GT(count(170, 0, 370, 120, red), 500) << "the red score at the top";
    EXPECT_GT(count(0, 800, 540, 900, black), 300) << "the song's title in the footer";
}

TEST_F(WindowTest, ATallDisplayGivesAWindowOfHalfItsHeightOrOf1280Pixels) {
    struct Case {
        int displayHeight;
        int width, height;
    };
    // At the window's first aspect, 540 / 960.
    const Case cases[] = {{2400, 720, 1280}, {3000, 843, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "a display " << c.displayHeight << " pixels high");
        ASSERT_NO_FATAL_FAILURE(runOnDisplay(2000, c.displayHeight));
        EXPECT_EQ(shot.width, c.width);
        EXPECT_EQ(shot.height, c.height);
        EXPECT_GT(count(0, 0, c.width, c.height, white), c.width * c.height / 2) << "the field fills the window";
    }
}

}  // namespace
}  // namespace keyfall

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::cout << "xvfb-run is not installed; the window test is skipped\n";
        return keyfall::skipped;
    }
    return RUN_ALL_TESTS();
}
