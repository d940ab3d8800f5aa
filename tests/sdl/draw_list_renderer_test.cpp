/*
 * Draws short command lists through DrawListRenderer into SDL surfaces in memory and compares the
 * colours of chosen pixels. The fixture's helpers build a command, draw it, flush SDL and read the
 * surface's memory, turning the list's upward y into rows counted from the top. Tests that need
 * bars beside the column make their own wider target and read it back through SDL_RenderReadPixels
 * instead. A draw is expected to start from the list's background, so a test can draw several
 * times and read after each one.
 */
#include "platform/sdl/drawing/draw_list_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "platform/assets/asset_folder.h"
#include "tests/support/temp_dir.h"

namespace keyfall::sdl {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::Shape;

struct Pixel {
    int r, g, b;
    friend bool operator==(Pixel, Pixel) = default;
};

void PrintTo(Pixel p, std::ostream* out) { *out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

// SDL's software renderer drawing into a 100 x 100 surface: the real drawing path with no window.
// The asset folder is a fresh one with the build's fonts and whatever images a test writes.
class DrawListRendererTest : public ::testing::Test {
protected:
    static std::filesystem::path withFonts(const testing::TempDir& dir) {
        std::filesystem::create_directory(dir / "fonts");
        for (const char* font : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
            std::filesystem::create_symlink(assets::defaultAssetFolder() / font, dir / font);
        }
        return dir.path();
    }

    // Draws the commands on white.
    void draw(std::vector<DrawCommand> commands) {
        engine::DrawList list;
        list.commands = std::move(commands);
        renderer.draw(list, {0, 0, 100, 100});
        // SDL may hold draw calls back in a batch; pixel() reads the surface's memory directly, so
        // they must be carried out first.
        SDL_RenderFlush(software.get());
    }

    // The pixel in a column and row of the surface, rows from the top.
    Pixel pixel(int x, int row) const {
        Uint32 value = 0;
        // pitch is the length of a row in bytes and may include padding, so rows are stepped by it
        // and not by width * 4.
        std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    // Draws the commands and reads the pixel at a draw-list point (origin lower-left).
    Pixel drawAndRead(std::vector<DrawCommand> commands, engine::Vec2 at) {
        draw(std::move(commands));
        // Draw-list y = 10 on the 100 pixel surface is row 100 - 1 - 10 = 89. The cast drops a
        // fraction, so a point names the pixel it lies in.
        return pixel(static_cast<int>(at.x), surface->h - 1 - static_cast<int>(at.y));
    }

    static DrawCommand command(Shape shape, Rect box, Color color) {
        DrawCommand c;
        c.shape = shape;
        c.corners = engine::cornersOf(box);
        c.color = color;
        return c;
    }

    // The image has one colour throughout, so its middle keeps that colour however it is
    // stretched; alpha is not written. ASSERT_EQ needs a void function, and its failure leaves
    // only this helper, not the test that called it.
    void writeBmp(const std::string& name, Color color) {
        SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(image.get(), nullptr,
                     SDL_MapRGB(image->format, static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255),
                                static_cast<Uint8>(color.b * 255)));
        ASSERT_EQ(SDL_SaveBMP(image.get(), (assets / name).c_str()), 0) << SDL_GetError();
    }

    // The order of the members matters: assets is built from dir, the software renderer from the
    // surface, and the tested renderer from software and assets. Destruction runs backwards, so
    // the tested renderer goes while SDL's renderer still exists, and the folder goes last.
    testing::TempDir dir;
    std::filesystem::path assets = withFonts(dir);
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr software{SDL_CreateSoftwareRenderer(surface.get())};
    DrawListRenderer renderer{software.get(), assets};
};

constexpr Color red{1, 0, 0, 1};
constexpr Pixel white{255, 255, 255};
constexpr Pixel redPixel{255, 0, 0};

TEST_F(DrawListRendererTest, DrawsWithTheOriginAtTheLowerLeft) {
    // This deduces a std::initializer_list, and each call copies it into a vector of its own, so
    // the same commands can be drawn twice.
    auto commands = {command(Shape::Rect, {0, 0, 40, 30}, red)};
    EXPECT_EQ(drawAndRead(commands, {10, 10}), redPixel);
    EXPECT_EQ(drawAndRead(commands, {10, 90}), white);
}

TEST_F(DrawListRendererTest, LaterCommandsDrawOverEarlierOnesAndBlendByAlpha) {
    DrawCommand under = command(Shape::Rect, {0, 0, 100, 100}, red);
    DrawCommand over = command(Shape::Rect, {0, 0, 50, 100}, Color{0, 0, 1, 0.5f});
    // Half of blue over red gives 255 * 0.5 = 127.5 in both channels; the tolerance of 2 covers
    // rounding. The later probe at x = 75 lies right of the blue box.
    Pixel blended = drawAndRead({under, over}, {25, 50});
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_EQ(blended.g, 0);
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_EQ(drawAndRead({under, over}, {75, 50}), redPixel);
}

TEST_F(DrawListRendererTest, ClipRectsKeepTheirPlaceWithYUp) {
    DrawCommand clipped = command(Shape::Rect, {0, 0, 100, 100}, red);
    // In rows from the top this clip is 80 to 99. Taken without the flip it would be rows 0 to 19,
    // and the first probe, in row 89, would stay white.
    clipped.clip = Rect{0, 0, 50, 20};
    EXPECT_EQ(drawAndRead({clipped}, {25, 10}), redPixel);
    EXPECT_EQ(drawAndRead({clipped}, {25, 30}), white);
    EXPECT_EQ(drawAndRead({clipped}, {75, 10}), white);

    // This box and the probe at (80, 90) lie outside the earlier clip, so a clip left set in SDL
    // would keep the pixel white.
    DrawCommand unclipped = command(Shape::Rect, {60, 0, 40, 100}, red);
    EXPECT_EQ(drawAndRead({clipped, unclipped}, {80, 90}), redPixel) << "the next command draws unclipped";
}

TEST_F(DrawListRendererTest, TheListIsDrawnInItsColumnAndTheBarsBesideItInItsBackground) {
    // A column 56 pixels wide, from x = 72 to 128.
    SurfacePtr wide{SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr wideSoftware{SDL_CreateSoftwareRenderer(wide.get())};
    DrawListRenderer wideRenderer{wideSoftware.get(), assets};
    engine::DrawList list;
    list.background = {0, 0, 1, 1};
    // Wider than the column, as a shape sliding in from the side is.
    list.commands.push_back(command(Shape::Rect, {-50, 0, 200, 50}, red));
    DrawCommand clipped = command(Shape::Rect, {0, 50, 56, 50}, {0, 1, 0, 1});
    clipped.clip = Rect{0, 80, 10, 20};
    list.commands.push_back(clipped);
    wideRenderer.draw(list, {72, 0, 56, 100});

    // Read back as a screenshot is, after the frame is drawn.
    std::vector<Uint32> pixels(200 * 100);
    // RGB888 packs a pixel as 0xRRGGBB in the low 24 bits; the mask in at() drops the unused top
    // byte.
    ASSERT_EQ(SDL_RenderReadPixels(wideSoftware.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 200 * 4), 0)
        << SDL_GetError();
    auto at = [&](int x, int row) { return pixels[static_cast<std::size_t>(row * 200 + x)] & 0xffffff; };
    // A thin edge of the background darkened marks the column's sides against bars of the same colour.
    constexpr Uint32 blueBar = 0x0000ff, edge = 0x0000d9, redShape = 0xff0000, greenShape = 0x00ff00;
    struct Probe {
        const char* where;
        int x, row;
        Uint32 expected;
    };
    // The red box would reach from x = 72 - 50 = 22 past the target's right side if it were not
    // held to the column, so the blue probes at 69 and 130 catch a spill. Rows count from the top:
    // 75 crosses the red lower half, 25 the upper half below the clip. The edge is two pixels
    // wide, 70 and 71 on the left, 128 and 129 on the right.
    const Probe probes[] = {
        {"left bar", 10, 75, blueBar},
        {"left bar, beyond the edge", 69, 75, blueBar},
        {"edge left of the column", 70, 75, edge},
        {"last pixel of the left bar", 71, 75, edge},
        {"column's left edge", 72, 75, redShape},
        {"column's right edge", 127, 75, redShape},
        {"first pixel of the right bar", 128, 75, edge},
        {"edge right of the column", 129, 75, edge},
        {"right bar", 130, 75, blueBar},
        {"edge all the way down", 71, 25, edge},
        {"bar above the shape", 10, 25, blueBar},
        {"inside the clip", 75, 10, greenShape},
        {"column, outside the clip", 90, 10, blueBar},
        {"clip's height, in the bar", 50, 10, blueBar},
    };
    for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.row), p.expected) << p.where;
}

TEST_F(DrawListRendererTest, ARectangleOverTheWholeColumnLeavesTheBarsInTheBackgroundAndBlendsWhatIsOverIt) {
    // The same list in a portrait target, which is all column, and in one with bars beside the column.
    struct Target {
        const char* name;
        int width;
        PixelRect column;
    };
    for (const Target& target :
         {Target{"portrait", 100, {0, 0, 100, 100}}, Target{"with bars", 200, {50, 0, 100, 100}}}) {
        SurfacePtr into{SDL_CreateRGBSurfaceWithFormat(0, target.width, 100, 32, SDL_PIXELFORMAT_RGBA32)};
        // This local hides the fixture's member of the same name, so the drawing and the reading
        // below both use the new target.
        RendererPtr software{SDL_CreateSoftwareRenderer(into.get())};
        DrawListRenderer drawer{software.get(), assets};
        engine::DrawList list;
        list.background = {0, 0, 1, 1};
        list.commands = {command(Shape::Rect, {0, 0, 30, 30}, {0, 1, 0, 1}),
                         command(Shape::Rect, {0, 0, 100, 100}, red),
                         command(Shape::Rect, {0, 0, 50, 50}, Color{1, 1, 1, 0.5f})};
        drawer.draw(list, target.column);
        std::vector<Uint32> pixels(static_cast<std::size_t>(target.width) * 100);
        ASSERT_EQ(
            SDL_RenderReadPixels(software.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), target.width * 4), 0);
        auto at = [&](int x, int y) {
            return pixels[static_cast<std::size_t>((99 - y) * target.width + target.column.x + x)] & 0xffffff;
        };
        // Half white over red is 255, 128, 128. Had the red been left out, white over green would
        // give 128, 255, 128 instead, which both checks refuse.
        const Uint32 underTheWhite = at(10, 10);
        EXPECT_NEAR(static_cast<int>(underTheWhite >> 8 & 0xff), 128, 2)
            << target.name << ": the translucent white over the red, not the green";
        EXPECT_NEAR(static_cast<int>(underTheWhite >> 16), 255, 3) << target.name;
        EXPECT_EQ(at(80, 80), 0xff0000u) << target.name;
        if (target.column.x > 0) {
            // Runs only for the 200 pixel target, so the fixed 200 is its row length. The left bar
            // would be red here if the full-column rectangle were spread over the whole target.
            EXPECT_EQ(pixels[50 * 200 + 10] & 0xffffff, 0x0000ffu) << "the bar";
        }
    }
}

TEST_F(DrawListRendererTest, AShapeDrawnAgainFollowsItsNewBoxTurnAndFill) {
    // The renderer keeps the triangles of the shapes it drew; a shape drawn again anywhere is its own.
    auto pie = [](Rect box, float amount) {
        DrawCommand c = command(Shape::Ellipse, box, red);
        c.fill = engine::FillMethod::Vertical;
        c.fillAmount = amount;
        return c;
    };
    // (20, 30) is inside the ellipse and 10 above its middle, so it is red at full fill and white
    // once the fill stops at y = 20.
    EXPECT_EQ(drawAndRead({pie({0, 0, 40, 40}, 1)}, {20, 30}), redPixel);
    EXPECT_EQ(drawAndRead({pie({0, 0, 40, 40}, 0.5f)}, {20, 30}), white) << "filled halfway up";
    EXPECT_EQ(drawAndRead({pie({0, 0, 40, 40}, 0.5f), pie({50, 50, 40, 40}, 0.5f)}, {70, 60}), redPixel)
        << "the same shape in a second place";
    DrawCommand upsideDown = pie({0, 0, 40, 40}, 0.5f);
    // The corners still bound the same square; only their order says that the shape is turned,
    // here starting from the upper right.
    upsideDown.corners = {engine::Vec2{40, 40}, engine::Vec2{0, 40}, engine::Vec2{0, 0}, engine::Vec2{40, 0}};
    EXPECT_EQ(drawAndRead({upsideDown}, {20, 30}), redPixel) << "turned half a turn, it fills from the top";
    EXPECT_EQ(drawAndRead({upsideDown}, {20, 10}), white);
}

TEST_F(DrawListRendererTest, AColumnAsWideAsTheTargetHasNoEdge) {
    // A portrait window is all column: its outermost pixels keep the list's background.
    draw({});
    for (int x : {0, 1, 98, 99}) EXPECT_EQ(pixel(x, 50), white) << x;
}

TEST_F(DrawListRendererTest, ImagesAreTintedByTheirColour) {
    // The grey is stored as 127, because 127.5 is cut down. Multiplied by the tint it gives 127,
    // 0, 127, within the tolerance of 2.
    writeBmp("grey.bmp", {0.5f, 0.5f, 0.5f, 1});
    DrawCommand image = command(Shape::Image, {0, 0, 100, 100}, {1, 0, 1, 1});
    image.image = "grey.bmp";
    Pixel tinted = drawAndRead({image}, {50, 50});
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_EQ(tinted.g, 0);
    EXPECT_NEAR(tinted.b, 128, 2);

    image.color = engine::colors::white.withAlpha(0);
    EXPECT_EQ(drawAndRead({image}, {50, 50}), white) << "a clear tint hides the image";
}

TEST_F(DrawListRendererTest, NamesAMissingImage) {
    DrawCommand image = command(Shape::Image, {0, 0, 10, 10}, red);
    image.image = "sprites/none.bmp";
    // EXPECT_THROW could not look at the message, so the exception is caught by hand; FAIL is
    // reached only if the draw returns normally.
    try {
        drawAndRead({image}, {5, 5});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("image sprites/none.bmp not found in " + assets.string()));
    }
}

TEST_F(DrawListRendererTest, TextDrawsInItsColourInsideItsBox) {
    DrawCommand text = command(Shape::Text, {0, 50, 100, 50}, red);
    text.text = "III";
    text.fontSize = 40;
    text.bold = true;
    draw({text});
    int redInTop = 0;
    int redInBottom = 0;
    for (int row = 0; row < 100; ++row) {
        for (int x = 0; x < 100; ++x) {
            Pixel p = pixel(x, row);
            // Counts nearly pure red only, leaving out the pale pixels where a stroke's edge
            // blends into white. The text's box is rows 0 to 49.
            if (p.r > 200 && p.g < 60 && p.b < 60) ++(row < 50 ? redInTop : redInBottom);
        }
    }
    EXPECT_GT(redInTop, 100);
    EXPECT_EQ(redInBottom, 0);
}

// The columns that hold any text ink (anything not white), or nothing.
std::pair<int, int> inkColumns(const std::function<Pixel(int, int)>& pixelAt) {
    // Start values that any ink replaces. A picture without ink returns {100, -1}, first after
    // last, so the caller must check for that.
    int first = 100;
    int last = -1;
    for (int row = 0; row < 100; ++row) {
        for (int x = 0; x < 100; ++x) {
            if (pixelAt(x, row) == white) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

TEST_F(DrawListRendererTest, ATextTooWideForItsBoxShrinksOrIsCutToStayInIt) {
    auto title = [&](const std::string& text, float minFontSize) {
        DrawCommand c = command(Shape::Text, {20, 30, 60, 40}, red);
        c.text = text;
        c.fontSize = 20;
        c.minFontSize = minFontSize;
        return c;
    };
    // Reads the surface as it is at the call, so each result must be taken before the next draw.
    auto columns = [&] { return inkColumns([&](int x, int row) { return pixel(x, row); }); };

    draw({title("Go", 12)});
    auto [shortFirst, shortLast] = columns();
    draw({title("Go", 0)});
    EXPECT_EQ(columns(), std::pair(shortFirst, shortLast)) << "a text that fits keeps its size";

    const std::string longTitle = "Fly Me To The Moon (Endless Remix)";
    draw({title(longTitle, 0)});
    auto [overFirst, overLast] = columns();
    EXPECT_LT(overFirst, 20) << "unfitted, the title runs past its box";
    EXPECT_GT(overLast, 80);

    draw({title(longTitle, 12)});
    auto [first, last] = columns();
    EXPECT_GE(first, 20);
    EXPECT_LE(last, 80);
    // An empty picture, {100, -1}, would pass the two checks above; only this one refuses it.
    EXPECT_GT(last - first, 40) << "the box is used, not left empty";
}

}  // namespace
}  // namespace keyfall::sdl
