/*
 * Checks the triangles that draw commands are turned into, without drawing them. Shapes are judged
 * in two ways that complete each other: sample points tell whether the mesh lies in the right
 * place, and its summed area tells whether triangles are missing or doubled. Text has its own
 * quad, checked for alignment, pixel snapping and rotation. The rest covers the change from the
 * game's coordinates, where y runs up, to the window's, where y runs down.
 */
#include "platform/sdl/drawing/tessellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/window/screen_coordinates.h"

namespace keyfall::sdl {
namespace {

using engine::DrawCommand;
using engine::FillMethod;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, zero on it. For a = (0, 0), b = (100, 0) and p = (50, 50) it is 100 * 50 = 5000.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Whether some triangle of the mesh holds the point, edges included. (Overlaps show in the area.)
bool covers(const Mesh& mesh, Vec2 p) {
    // Written as i + 2 < size so that an empty mesh ends the loop at once; size - 2 would wrap
    // round in an unsigned type.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.points[static_cast<std::size_t>(mesh.indices[i])];
        Vec2 b = mesh.points[static_cast<std::size_t>(mesh.indices[i + 1])];
        Vec2 c = mesh.points[static_cast<std::size_t>(mesh.indices[i + 2])];
        float d1 = cross(a, b, p);
        float d2 = cross(b, c, p);
        float d3 = cross(c, a, p);
        bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        // Signs that differ mean the point is outside. Accepting all-negative as well as
        // all-positive makes the test independent of the triangle's winding, and zeros let edges
        // count as inside.
        if (!(negative && positive)) return true;
    }
    return false;
}

float area(const Mesh& mesh) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // The absolute value keeps triangles of opposite winding from cancelling out. Overlapping
        // ones are counted twice, so they push the sum above the shape's true area.
        total += std::fabs(cross(mesh.points[static_cast<std::size_t>(mesh.indices[i])],
                                 mesh.points[static_cast<std::size_t>(mesh.indices[i + 1])],
                                 mesh.points[static_cast<std::size_t>(mesh.indices[i + 2])])) /
                 2;
    }
    return total;
}

// The box runs from (0, 0) to (100, 100), with its centre at (50, 50). The points and areas in the
// tables below are worked out for it.
DrawCommand shape(Shape kind, FillMethod fill = FillMethod::Whole, float amount = 1) {
    DrawCommand command;
    command.shape = kind;
    command.corners = engine::cornersOf({0, 0, 100, 100});
    command.fill = fill;
    command.fillAmount = amount;
    return command;
}

DrawCommand rounded(float radius) {
    DrawCommand command = shape(Shape::RoundedRect);
    command.cornerRadius = radius;
    return command;
}

// The outer radius is 50 and the width is taken inwards, so a ring of 10 lies between radius 40
// and radius 50.
DrawCommand ring(float width) {
    DrawCommand command = shape(Shape::Ellipse);
    command.ringWidth = width;
    return command;
}

// A 100 x 20 bar turned a quarter turn counter-clockwise about the origin: its own x axis runs up the screen.
DrawCommand upright(FillMethod fill, float amount) {
    DrawCommand command = shape(Shape::Rect, fill, amount);
    // The corners go round from the bar's own lower left: the first to the second is its bottom
    // edge, now running up the screen, and the first to the last is its left edge, now running to
    // the left.
    command.corners = {Vec2{0, 0}, Vec2{0, 100}, Vec2{-20, 100}, Vec2{-20, 0}};
    return command;
}

struct CoverCase {
    std::string name;
    DrawCommand command;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};
// Without this GoogleTest would describe a failing parameter by the raw bytes of the struct.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class Covering : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covering, DrawsWhereTheShapeIsAndNowhereElse) {
    const CoverCase& c = GetParam();
    Mesh mesh = tessellate(c.command);
    // Points and texture coordinates are parallel arrays that share the mesh's indices.
    ASSERT_EQ(mesh.points.size(), mesh.uvs.size());
    for (Vec2 p : c.inside) EXPECT_TRUE(covers(mesh, p)) << "at " << p.x << ", " << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(covers(mesh, p)) << "at " << p.x << ", " << p.y;
}

// Radial fills start at the top and go clockwise: a quarter is the upper right, a half the right
// side, and three quarters leave the upper left. Straight fills are probed close to their limit,
// 29 inside and 31 outside for 0.3 of 100. With a corner radius of 20, (15, 15) is about 7 from
// the corner's centre at (20, 20) and inside, while (1, 1) is about 27 away and cut off.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Covering,
    ::testing::Values(
        CoverCase{"WholeRect", shape(Shape::Rect), {{1, 1}, {50, 50}, {99, 99}}, {{-1, 50}, {101, 50}, {50, 101}}},
        CoverCase{
            "RoundedCornerIsCut", rounded(20), {{50, 50}, {15, 15}, {1, 50}, {50, 99}}, {{1, 1}, {99, 99}, {4, 96}}},
        CoverCase{"RadiusBeyondHalfMakesACircle", rounded(500), {{50, 50}, {50, 1}}, {{5, 5}, {95, 95}}},
        CoverCase{"Ellipse", shape(Shape::Ellipse), {{50, 50}, {50, 2}, {98, 50}}, {{3, 3}, {97, 97}}},
        CoverCase{"RingLeavesItsMiddleEmpty", ring(10), {{95, 50}, {50, 5}, {5, 50}}, {{50, 50}, {85, 50}, {1, 1}}},
        CoverCase{"RingWiderThanTheRadiusIsADisc", ring(80), {{50, 50}}, {{1, 1}}},
        CoverCase{"HalfRadialCoversTheRightHalf",
                  shape(Shape::Rect, FillMethod::Radial, 0.5f),
                  {{75, 50}, {99, 1}, {99, 99}, {51, 50}},
                  {{25, 50}, {1, 1}, {1, 99}}},
        CoverCase{"QuarterRadialCoversTheUpperRight",
                  shape(Shape::Rect, FillMethod::Radial, 0.25f),
                  {{75, 75}, {51, 99}},
                  {{75, 25}, {25, 75}, {25, 25}}},
        CoverCase{"ThreeQuarterRadialLeavesTheUpperLeft",
                  shape(Shape::Rect, FillMethod::Radial, 0.75f),
                  {{75, 75}, {75, 25}, {25, 25}},
                  {{25, 75}}},
        CoverCase{"RadialRingFollowsTheRing",
                  [] {
                      // Both limits have to hold together: (5, 50) is on the ring but in the
                      // unfilled half, and (75, 50) is in the filled half but, 25 from the centre,
                      // in the hole.
                      DrawCommand c = ring(10);
                      c.fill = FillMethod::Radial;
                      c.fillAmount = 0.5f;
                      return c;
                  }(),
                  {{95, 50}},
                  {{5, 50}, {75, 50}}},
        CoverCase{"HorizontalFromTheLeft",
                  shape(Shape::Rect, FillMethod::Horizontal, 0.3f),
                  {{20, 50}, {29, 99}},
                  {{40, 50}, {31, 1}}},
        CoverCase{"VerticalFromTheBottom",
                  shape(Shape::RoundedRect, FillMethod::Vertical, 0.3f),
                  {{50, 20}, {50, 29}},
                  {{50, 40}, {50, 31}}},
        CoverCase{"NothingAtZero", shape(Shape::Ellipse, FillMethod::Radial, 0), {}, {{50, 50}, {75, 50}}},
        CoverCase{"TurnedShapeFillsAlongItsOwnAxis",
                  upright(FillMethod::Horizontal, 0.5f),
                  {{-10, 25}},
                  {{-10, 75}, {10, 25}}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

struct AreaCase {
    std::string name;
    DrawCommand command;
    float expected;
    // Looser for curved shapes, whose edges are made of straight pieces and so miss the exact area
    // a little.
    float tolerance;
};
void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }

class Areas : public ::testing::TestWithParam<AreaCase> {};

// The area also shows triangles that overlap, which alpha blending would draw twice.
TEST_P(Areas, MatchTheShape) {
    const AreaCase& c = GetParam();
    EXPECT_NEAR(area(tessellate(c.command)), c.expected, c.tolerance);
}

constexpr float pi = std::numbers::pi_v<float>;

// An eighth of a turn reaches from the middle of the top edge to the corner, a triangle of 50 * 50
// / 2 = 1250. Rounding by 20 takes (4 - pi) * 400, about 343, off the four corners together. The
// ring is pi * 900, about 2827, and its half about 1414.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Areas,
    ::testing::Values(AreaCase{"Rect", shape(Shape::Rect), 10000, 0.01f},
                      AreaCase{"EighthRadial", shape(Shape::Rect, FillMethod::Radial, 0.125f), 1250, 0.5f},
                      AreaCase{"HalfRadial", shape(Shape::Rect, FillMethod::Radial, 0.5f), 5000, 0.5f},
                      AreaCase{"AlmostFullRadial", shape(Shape::Rect, FillMethod::Radial, 0.999f), 10000, 60},
                      AreaCase{"RoundedRect", rounded(20), 10000 - (4 - pi) * 400, 20},
                      AreaCase{"Ring", ring(10), pi*(50 * 50 - 40 * 40), 30},
                      AreaCase{"HalfRing",
                               [] {
                                   DrawCommand c = ring(10);
                                   c.fill = FillMethod::Radial;
                                   c.fillAmount = 0.5f;
                                   return c;
                               }(),
                               pi*(50 * 50 - 40 * 40) / 2, 15}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST(Tessellation, BoxWithoutAreaOrTextDrawsNothing) {
    DrawCommand flat = shape(Shape::Rect);
    // Zero width with a height of 50: one empty side is enough for no triangles.
    flat.corners = engine::cornersOf({10, 10, 0, 50});
    EXPECT_TRUE(tessellate(flat).indices.empty());
    // Text gets no triangles here because textQuad builds its mesh, from the size of the rendered
    // text.
    EXPECT_TRUE(tessellate(shape(Shape::Text)).indices.empty());
}

TEST(Tessellation, ImageTextureRunsDownFromTheTopEdge) {
    Mesh mesh = tessellate(shape(Shape::Image));
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        // Compares positions with texture coordinates point by point, so the order of the mesh's
        // points does not matter. The box's top, y = 100, has to get 0 and its bottom, y = 0, has
        // to get 1.
        EXPECT_FLOAT_EQ(mesh.uvs[i].x, mesh.points[i].x / 100);
        EXPECT_FLOAT_EQ(mesh.uvs[i].y, 1 - mesh.points[i].y / 100);
    }
}

struct TextCase {
    std::string name;
    engine::HorizontalAlign horizontal;
    engine::VerticalAlign vertical;
    Vec2 lowerLeft;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextPlacement : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextPlacement, AlignsTheTextInItsBox) {
    DrawCommand command = shape(Shape::Text);
    // The box spans (10, 20) to (210, 120) and the text is 50 x 20. Centred, its corner is at 10 +
    // (200 - 50) / 2 = 85 and 20 + (100 - 20) / 2 = 60; at the top it is at 120 - 20 = 100.
    command.corners = engine::cornersOf({10, 20, 200, 100});
    command.horizontalAlign = GetParam().horizontal;
    command.verticalAlign = GetParam().vertical;
    Mesh quad = textQuad(command, {50, 20});
    ASSERT_EQ(quad.points.size(), 4u);
    EXPECT_EQ(quad.points[0], GetParam().lowerLeft);
    EXPECT_EQ(quad.points[2], GetParam().lowerLeft + (Vec2{50, 20}));
    // The lower-left point takes the bottom of the texture, since texture rows run downwards;
    // swapped values would show the text upside down.
    EXPECT_EQ(quad.uvs[0], (Vec2{0, 1}));
    EXPECT_EQ(quad.uvs[2], (Vec2{1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextPlacement,
    ::testing::Values(
        TextCase{"LeftTop", engine::HorizontalAlign::Left, engine::VerticalAlign::Top, {10, 100}},
        TextCase{"CenterMiddle", engine::HorizontalAlign::Center, engine::VerticalAlign::Middle, {85, 60}},
        TextCase{"RightBottom", engine::HorizontalAlign::Right, engine::VerticalAlign::Bottom, {160, 20}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(TextPlacement, UprightTextLandsOnWholePixels) {
    DrawCommand command = shape(Shape::Text);
    command.corners = engine::cornersOf({10.4f, 20.6f, 200, 100});
    command.horizontalAlign = engine::HorizontalAlign::Left;
    command.verticalAlign = engine::VerticalAlign::Bottom;
    // Left and bottom alignment put the text on the box's own corner, so the result is that corner
    // rounded to the nearest pixel: 10.4 to 10 and 20.6 to 21.
    EXPECT_EQ(textQuad(command, {50, 20}).points[0], (Vec2{10, 21}));
}

TEST(TextPlacement, TurnsWithItsBox) {
    DrawCommand command = shape(Shape::Text);
    // A 100 x 40 box turned a quarter turn counter-clockwise, its lower-left corner at (50, 0).
    command.corners = {Vec2{50, 0}, Vec2{50, 100}, Vec2{10, 100}, Vec2{10, 0}};
    // No alignment is set, so the centring comes from the command's defaults. Along the edge (100
    // - 60) / 2 = 20 is left over and across it (40 - 20) / 2 = 10, which gives (50 - 10, 20). The
    // opposite corner is 60 further up the screen and 20 further left.
    Mesh quad = textQuad(command, {60, 20});
    // Centred: 20 along the box's bottom edge and 10 up its left edge.
    EXPECT_NEAR(quad.points[0].x, 40, 1e-4);
    EXPECT_NEAR(quad.points[0].y, 20, 1e-4);
    EXPECT_NEAR(quad.points[2].x, 20, 1e-4);
    EXPECT_NEAR(quad.points[2].y, 80, 1e-4);
}

struct ClipCase {
    std::string name;
    Rect clip;
    PixelRect expected;
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ClipConversion : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipConversion, FlipsToTheWindowsTopLeftOrigin) {
    // The window is 100 high. The clip's upper edge becomes the rectangle's y, 100 - (20 + 40) =
    // 40 in the first case.
    EXPECT_EQ(toWindowRect(GetParam().clip, 100), GetParam().expected);
}

// Part pixels round outwards: x from 10.5 to 20.5 becomes 10 to 21, and the flipped y from 69.5 to
// 79.5 becomes 69 to 80, so both sides are 11. A negative size is cut to 0, with y still taken
// from the computed upper edge, 100 - (10 - 5) = 95.
INSTANTIATE_TEST_SUITE_P(Rects, ClipConversion,
                         ::testing::Values(ClipCase{"WholePixels", {10, 20, 30, 40}, {10, 40, 30, 40}},
                                           ClipCase{"BottomStrip", {0, 0, 100, 10}, {0, 90, 100, 10}},
                                           ClipCase{"PartPixelsCountWhole", {10.5f, 20.5f, 10, 10}, {10, 69, 11, 11}},
                                           ClipCase{"NegativeSizeIsEmpty", {10, 10, -5, -5}, {10, 95, 0, 0}}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

// The flip is height - y, 960 - 10 = 950 and 960 - 950 = 10, so one function serves both
// directions.
TEST(ScreenCoordinates, FlipIsItsOwnInverse) {
    EXPECT_EQ(flipY({30, 10}, 960), (Vec2{30, 950}));
    EXPECT_EQ(flipY(flipY({30, 10}, 960), 960), (Vec2{30, 10}));
}

}  // namespace
}  // namespace keyfall::sdl
