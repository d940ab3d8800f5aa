// The game in a real window under an Xvfb of the test's own: the menu it opens on, and the play field of
// the first song loaded and waiting for the start tile, each kept as a PNG and checked for what a player
// sees there. Without Xvfb the test reports itself skipped.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/sdl/png_reader.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace keyfall {
namespace {

constexpr int skipped = 77;

struct Pixel {
    int r, g, b;
};

class WindowTest : public ::testing::Test {
protected:
    // Runs the game with `arguments` in a window on a virtual display of the given size, and keeps the
    // frame the arguments name; answers the program's exit status. The window takes the display's height
    // by the game's rule, so a display 960 pixels high gives a 540 x 960 window.
    int screenshot(const std::string& arguments, int displayWidth = 1280, int displayHeight = 960) {
        testing::VirtualDisplay display(displayWidth, displayHeight, dir / "xvfb.txt");
        std::string command = "DISPLAY=" + display.name() + " '" + std::string(KEYFALL_PROGRAM) + "' " + arguments +
                              " --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                              (dir / "shot.png").string() + "' >'" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(dir / "output.txt");
        output.assign(std::istreambuf_iterator<char>(file), {});
        if (std::filesystem::exists(dir / "shot.png")) shot = testing::readPng(dir / "shot.png");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    std::string output;
    sdl::RgbaImage shot;
};

bool white(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }
bool black(Pixel p) { return p.r < 20 && p.g < 20 && p.b < 20; }
bool blue(Pixel p) { return p.b > 200 && p.r < 90; }
bool red(Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool navy(Pixel p) { return p.r < 40 && p.g < 45 && p.b > 45 && p.b < 80; }
bool ink(Pixel p) { return p.r < 70 && p.g < 70 && p.b < 90; }

TEST_F(WindowTest, OpensOnTheMenuWithItsHeaderSongsAndTabs) {
    ASSERT_EQ(screenshot("--frames 100"), 0) << output;
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(count(0, 0, 540, 90, navy), 540 * 90 * 3 / 4) << "the header bar";
    EXPECT_GT(count(0, 880, 540, 960, navy), 540 * 80 / 2) << "the footer of tabs";
    EXPECT_GT(count(0, 110, 540, 190, blue), 400 * 60) << "the now-playing bar";
    // The row under the pointer, which rests on the window's middle, is shaded as hovered.
    EXPECT_GT(count(0, 210, 500, 420, white) + count(0, 540, 500, 860, white), 450 * 500 * 53 / 65)
        << "white song rows";
    EXPECT_GT(count(0, 210, 200, 860, ink), 200) << "titles in the rows";
}

TEST_F(WindowTest, ShowsThePlayFieldOfTheFirstSongWaitingForItsStart) {
    // The run is stopped before its result screen, which a played song reports as a failure.
    ASSERT_EQ(screenshot("play 1 --max-frames 100"), 1) << output;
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
        // A first start each time: the place kept from the case before would be taken, as it fits.
        std::filesystem::remove_all(dir / "data");
        ASSERT_EQ(screenshot("play 1 --max-frames 100", 2000, c.displayHeight), 1) << output;
        EXPECT_EQ(shot.width, c.width);
        EXPECT_EQ(shot.height, c.height);
        EXPECT_GT(count(0, 0, c.width, c.height, white), c.width * c.height / 2) << "the field fills the window";
    }
}

}  // namespace
}  // namespace keyfall

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!keyfall::testing::VirtualDisplay::available()) {
        std::cout << "Xvfb is not installed; the window test is skipped\n";
        return keyfall::skipped;
    }
    return RUN_ALL_TESTS();
}
