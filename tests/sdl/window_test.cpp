// The game in a real window under Xvfb: five frames of the demo scene, the last one kept as a PNG
// and checked where the scene says its pieces are. Without xvfb-run the test reports itself skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "app/demo_scene.h"
#include "platform/engine/engine.h"
#include "tests/sdl/png_reader.h"
#include "tests/support/temp_dir.h"

namespace keyfall {
namespace {

using engine::DrawCommand;
using engine::Shape;

constexpr int skipped = 77;

struct Pixel {
    int r, g, b;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine engine;
        engine.setScreenSize(540, 960);
        app::buildDemoScene(engine);
        scene = engine.draw();

        std::string command = "xvfb-run -a '" + std::string(KEYFALL_PROGRAM) + "' --frames 5 --data-dir '" +
                              (dir / "data").string() + "' --screenshot '" + (dir / "shot.png").string() + "' >'" + (dir / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream output(dir / "output.txt");
        ASSERT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(output), {});
        shot = testing::readPng(dir / "shot.png");
    }

    // The first thing the demo scene draws of a shape and colour (any colour when none is given).
    const DrawCommand& find(Shape shape, std::optional<engine::Color> color = std::nullopt) const {
        auto it = std::find_if(scene.commands.begin(), scene.commands.end(), [&](const DrawCommand& c) {
            return c.shape == shape && (!color || c.color == *color) && c.angle() == 0;
        });
        if (it == scene.commands.end()) throw std::logic_error("the demo scene draws no such shape");
        return *it;
    }

    // The screenshot's pixel at a draw-list point (origin lower-left, y up).
    Pixel at(engine::Vec2 p) const {
        int x = static_cast<int>(p.x);
        int row = shot.height - 1 - static_cast<int>(p.y);
        auto i = static_cast<std::size_t>((row * shot.width + x) * 4);
        return {shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]};
    }

    static bool near(Pixel p, engine::Color c) {
        auto close = [](int value, float expected) { return std::abs(value - static_cast<int>(expected * 255)) <= 3; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }

    testing::TempDir dir;
    engine::DrawList scene;
    sdl::RgbaImage shot;
};

TEST_F(WindowTest, ShowsTheDemoScene) {
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(near(at({1, 958}), engine::colors::white)) << "upper-left corner";
    EXPECT_TRUE(near(at({538, 1}), engine::colors::white)) << "lower-right corner";

    EXPECT_TRUE(near(at(find(Shape::Rect, engine::colors::black).center()), engine::colors::black)) << "a black tile";
    const DrawCommand& start = find(Shape::RoundedRect);
    EXPECT_TRUE(near(at(start.center()), start.color)) << "the start tile";
    EXPECT_TRUE(near(at(start.corners[0] + engine::Vec2{4, 4}), engine::colors::white)) << "its rounded corner";

    const DrawCommand& ring = find(Shape::Ellipse);
    EXPECT_TRUE(near(at(ring.center()), engine::colors::white)) << "the ring's hole";
    EXPECT_TRUE(near(at(ring.center() + engine::Vec2{ring.width() / 2 - ring.ringWidth / 2, 0}), ring.color))
        << "the ring";

    const DrawCommand& title = find(Shape::Text);
    int inked = 0;
    int pixels = 0;
    for (float y = title.corners[0].y; y < title.corners[2].y; ++y) {
        for (float x = title.corners[0].x; x < title.corners[2].x; ++x, ++pixels) {
            Pixel p = at({x, y});
            if (p.r < 128 && p.g < 128 && p.b < 128) ++inked;
        }
    }
    EXPECT_GT(inked, pixels / 20) << "the title's letters";
    EXPECT_LT(inked, pixels / 2) << "letters, not a filled box";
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
