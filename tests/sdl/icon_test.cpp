/*
 * Tests the icon shapes in two ways. The fixture draws one icon at a time through DrawListRenderer
 * into a memory surface, then probes the pixels: single points, runs of ink along a circle or a
 * row, and the box around all ink. The mesh test skips drawing and counts, point by point, how
 * many triangles of the tessellated icon lie over each other. Probes use draw-list coordinates
 * with the origin at the lower left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "platform/assets/asset_folder.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/tessellation.h"

namespace keyfall::sdl {
namespace {

using engine::DrawCommand;
using engine::FillMethod;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

constexpr float pi = std::numbers::pi_v<float>;

const std::vector<Shape> allIcons{Shape::Star,  Shape::Crown,  Shape::Diamond,  Shape::Note,
                                  Shape::Play,  Shape::Pause,  Shape::Spinner,  Shape::Home,
                                  Shape::Music, Shape::Search, Shape::Gear,     Shape::Back,
                                  Shape::Close, Shape::Mail,   Shape::Keyboard, Shape::Stopwatch};

// Works by position: the names must follow the enum's order from Star to Stopwatch without gaps. A
// shape outside that range would index past the array.
std::string nameOf(Shape shape) {
    const char* names[] = {"Star",  "Crown",  "Diamond", "Note", "Play",  "Pause", "Spinner",  "Home",
                           "Music", "Search", "Gear",    "Back", "Close", "Mail",  "Keyboard", "Stopwatch"};
    return names[static_cast<int>(shape) - static_cast<int>(Shape::Star)];
}

DrawCommand icon(Shape shape, Rect box) {
    DrawCommand command;
    command.shape = shape;
    command.corners = engine::cornersOf(box);
    // Opaque black, so that ink() can tell the icon from the white around it.
    command.color = {0, 0, 0, 1};
    return command;
}

// Icons drawn black on white by SDL's software renderer into a 200 x 100 surface, read back as ink.
class IconTest : public ::testing::Test {
protected:
    // The tests draw several icons in turn on the same surface and measure each alone, so they
    // count on renderer.draw starting from a white picture.
    void draw(const DrawCommand& command) {
        engine::DrawList list;
        list.commands = {command};
        renderer.draw(list, {0, 0, surface->w, surface->h});
        // SDL batches render commands; without the flush the pixels read next might not hold the
        // icon yet.
        SDL_RenderFlush(software.get());
    }

    // The grey level (0 black, 255 white) at a draw-list point, origin lower-left.
    int grey(int x, int y) const {
        Uint32 value = 0;
        // Surface rows run from the top down, so y = 0 is row 99 of the 100.
        int row = surface->h - 1 - y;
        // The pitch is in bytes and may exceed the row's width, while a pixel takes 4 bytes.
        // Nothing checks the range: x must be within 0 to 199 and y within 0 to 99.
        std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        // Black on white gives equal channels, so red alone stands for the grey level.
        return r;
    }
    // Antialiased edge pixels count as ink once they are darker than mid-grey.
    bool ink(int x, int y) const { return grey(x, y) < 128; }
    bool ink(Vec2 p) const { return ink(static_cast<int>(p.x), static_cast<int>(p.y)); }

    // Stretches of ink met going once around a circle, counter-clockwise from +x; a closed ring of ink is one.
    int runsAround(Vec2 centre, float radius) const {
        // One sample per degree: at radius 45, the largest used here, that is a step of about 0.8
        // pixels.
        constexpr int samples = 360;
        std::vector<bool> seen;
        for (int i = 0; i < samples; ++i) {
            float a = 2 * pi * static_cast<float>(i) / samples;
            seen.push_back(ink(Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
        }
        int runs = 0;
        // A run is counted where ink follows no ink. Sample 0 looks back to sample 359, so a run
        // lying across the +x direction counts once, not twice.
        for (int i = 0; i < samples; ++i) runs += seen[i] && !seen[(i + samples - 1) % samples];
        // A full ring has no such start and would count as 0, hence the separate check.
        bool closed = std::find(seen.begin(), seen.end(), false) == seen.end();
        return closed ? 1 : runs;
    }
    // Counts the starts of runs from `from` up to but not including `to`. The pixel before is read
    // too, so `from` must be at least 1, and a run already under way there is not counted.
    int runsAlongRow(int y, int from, int to) const {
        int runs = 0;
        for (int x = from; x < to; ++x) runs += ink(x, y) && !ink(x - 1, y);
        return runs;
    }

    // The box around all ink.
    Rect inkBounds() const {
        // The box starts inside out, so the first ink pixel sets all four sides; x1 still at -1
        // afterwards means there was no ink.
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (!ink(x, y)) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return {};
        // x1 and y1 are the last ink pixels themselves, hence the + 1: ink in columns 50 to 149 is
        // 100 wide and ends at xMax 150.
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

    // These three members must stay in this order: each is built from the one before and destroyed
    // ahead of it.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr software{SDL_CreateSoftwareRenderer(surface.get())};
    DrawListRenderer renderer{software.get(), assets::defaultAssetFolder()};
};

TEST_F(IconTest, EveryIconFillsTheSquareCentredInItsBoxAndNoWider) {
    // The box is twice as wide as tall: the icon keeps its aspect in the middle 100 pixels.
    for (Shape shape : allIcons) {
        draw(icon(shape, {0, 0, 200, 100}));
        Rect bounds = inkBounds();
        SCOPED_TRACE(nameOf(shape));
        EXPECT_GE(bounds.x, 50);
        EXPECT_LE(bounds.xMax(), 150);
        // Only the longer side has to fill the square, since some icons, such as Mail, are wider
        // than tall.
        EXPECT_GE(std::max(bounds.width, bounds.height), 80) << "fills its square";
        EXPECT_NEAR(bounds.x + bounds.width / 2, 100, 12) << "centred across";
        EXPECT_NEAR(bounds.y + bounds.height / 2, 50, 12) << "centred up";
    }
}

TEST_F(IconTest, TheirOutlinesReadAsWhatTheyAre) {
    constexpr Vec2 centre{100, 50};

    draw(icon(Shape::Star, {50, 0, 100, 100}));
    EXPECT_EQ(runsAround({100, 53}, 40), 5) << "five points";
    EXPECT_EQ(runsAround({100, 53}, 12), 1) << "a solid centre";

    draw(icon(Shape::Play, {50, 0, 100, 100}));
    EXPECT_TRUE(ink(140, 50)) << "its point on the right";
    EXPECT_FALSE(ink(140, 90));
    EXPECT_TRUE(ink(65, 90)) << "its flat side on the left";

    draw(icon(Shape::Back, {50, 0, 100, 100}));
    EXPECT_TRUE(ink(68, 50)) << "its point on the left";
    EXPECT_FALSE(ink(68, 90));
    EXPECT_TRUE(ink(125, 90)) << "its arms open to the right";
    EXPECT_TRUE(ink(125, 10));

    draw(icon(Shape::Pause, {50, 0, 100, 100}));
    EXPECT_EQ(runsAlongRow(50, 51, 150), 2) << "two bars";
    EXPECT_FALSE(ink(centre)) << "a gap between them";

    draw(icon(Shape::Close, {50, 0, 100, 100}));
    EXPECT_TRUE(ink(centre));
    EXPECT_EQ(runsAround(centre, 30), 4) << "four arms";
    EXPECT_FALSE(ink(100, 90)) << "open between the arms";

    draw(icon(Shape::Crown, {50, 0, 100, 100}));
    EXPECT_EQ(runsAlongRow(75, 51, 150), 3) << "three points";
    EXPECT_EQ(runsAlongRow(40, 51, 150), 1) << "a solid body";
    EXPECT_FALSE(ink(100, 27)) << "a band below it";
    EXPECT_TRUE(ink(100, 17));

    draw(icon(Shape::Gear, {50, 0, 100, 100}));
    EXPECT_EQ(runsAround(centre, 45), 8) << "eight teeth";
    EXPECT_FALSE(ink(centre)) << "a hole in the middle";

    draw(icon(Shape::Mail, {50, 0, 100, 100}));
    EXPECT_TRUE(ink(100, 75)) << "a flap";
    EXPECT_FALSE(ink(100, 42)) << "a gap under its point";
    EXPECT_EQ(runsAlongRow(70, 51, 150), 3) << "the flap between the body's sides";
    EXPECT_EQ(runsAlongRow(25, 51, 150), 1) << "a solid body below";
    EXPECT_FALSE(ink(100, 90));
    EXPECT_FALSE(ink(100, 10)) << "wider than tall";

    draw(icon(Shape::Keyboard, {50, 0, 100, 100}));
    // Seven runs are the frame's two sides plus the five keys; the next row's five are the two
    // sides, two keys and the space bar.
    EXPECT_EQ(runsAlongRow(50, 51, 150), 7) << "a row of five keys inside the frame";
    EXPECT_EQ(runsAlongRow(35, 51, 150), 5) << "a space bar between two keys";
    EXPECT_EQ(runsAlongRow(42, 51, 150), 2) << "only the frame between the rows";
    EXPECT_TRUE(ink(100, 80)) << "closed at the top";
    EXPECT_FALSE(ink(100, 90));
    EXPECT_FALSE(ink(100, 10)) << "wider than tall";

    draw(icon(Shape::Stopwatch, {50, 0, 100, 100}));
    EXPECT_EQ(runsAround({100, 44}, 38), 1) << "a closed face";
    EXPECT_TRUE(ink(100, 60)) << "a hand at twelve";
    EXPECT_FALSE(ink(115, 44)) << "an open face beside it";
    EXPECT_FALSE(ink(100, 88)) << "a gap above the face";
    EXPECT_TRUE(ink(100, 94)) << "and the button";

    DrawCommand spinner = icon(Shape::Spinner, {50, 0, 100, 100});
    // With a ring 10 wide, the point 45 above the centre must be ink and the one 30 above it must
    // not.
    spinner.ringWidth = 10;
    draw(spinner);
    EXPECT_FALSE(ink(centre));
    EXPECT_TRUE(ink(100, 95)) << "its arc starts at the top";
    EXPECT_TRUE(ink(56, 45)) << "and runs clockwise round to the left";
    EXPECT_FALSE(ink(65, 85)) << "leaving the last quarter open";
    EXPECT_FALSE(ink(100, 80)) << "a ring only ring-width wide";
}

TEST_F(IconTest, FillAmountCountsFromTheIconsOwnEdges) {
    // In a wide box a quarter of the icon is drawn, not a quarter of the box, which lies beside it.
    DrawCommand star = icon(Shape::Star, {0, 0, 200, 100});
    star.fill = FillMethod::Horizontal;
    star.fillAmount = 0.25f;
    draw(star);
    Rect bounds = inkBounds();
    EXPECT_GT(bounds.width, 10);
    // The icon's square spans 50 to 150, so its first quarter ends at 75, with a pixel to spare. A
    // quarter of the box would end at 50 and show no ink at all.
    EXPECT_LE(bounds.xMax(), 76);

    star.fill = FillMethod::Radial;
    star.fillAmount = 0.5f;
    draw(star);
    EXPECT_GE(inkBounds().x, 99) << "the first half turn clockwise from the top is the right half";
}

// Whether the point lies strictly inside a triangle of the mesh, counted for each that holds it.
int coverings(const Mesh& mesh, Vec2 p) {
    // Twice the signed area of triangle a, b, q: positive when q lies left of the line from a to
    // b, negative when right.
    auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    int count = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.points[static_cast<std::size_t>(mesh.indices[i])];
        Vec2 b = mesh.points[static_cast<std::size_t>(mesh.indices[i + 1])];
        Vec2 c = mesh.points[static_cast<std::size_t>(mesh.indices[i + 2])];
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Keeps points on or very near an edge out of the count, so two triangles that merely
        // share an edge do not both claim one.
        constexpr float margin = 0.05f;
        // All three signs must agree, but either sign will do, so the winding of the triangles
        // does not matter.
        count += (d1 > margin && d2 > margin && d3 > margin) || (d1 < -margin && d2 < -margin && d3 < -margin);
    }
    return count;
}

TEST(IconMeshTest, PiecesDoNotOverlapSoTranslucentIconsBlendEvenly) {
    for (Shape shape : allIcons) {
        DrawCommand command = icon(shape, {0, 0, 100, 100});
        command.ringWidth = 12;
        Mesh mesh = tessellate(command);
        SCOPED_TRACE(nameOf(shape));
        int worst = 0;
        // Samples every half pixel, offset by a quarter: 200 x 200 points for each icon.
        for (float y = 0.25f; y < 100; y += 0.5f) {
            for (float x = 0.25f; x < 100; x += 0.5f) worst = std::max(worst, coverings(mesh, {x, y}));
        }
        // Exactly 1 rules out both faults: 2 would be an overlap, where a translucent icon would
        // blend twice, and 0 a mesh that covers no sample.
        EXPECT_EQ(worst, 1);
    }
}

}  // namespace
}  // namespace keyfall::sdl
