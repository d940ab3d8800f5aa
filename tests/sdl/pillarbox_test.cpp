/*
 * Checks the arithmetic that fits a 9:16 column into a window and turns window points into column
 * points. Two tables drive the parameterized tests: window sizes with the rectangle expected for
 * them, and points of one landscape window with their place in its column. A last test covers the
 * conversion that does not reject points outside the column.
 */
#include "platform/sdl/window/pillarbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace keyfall::sdl {

// Kept outside the unnamed namespace so that GoogleTest can find it by argument-dependent lookup
// and print a failed comparison as numbers.
std::ostream& operator<<(std::ostream& out, const PixelRect& rect) {
    return out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

namespace {

struct ColumnCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    PixelRect expected;
};

class Column : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(Column, IsTheWholeOfAPortraitWindowAndACentredStripOfALandscapeOne) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(pillarboxColumn(c.windowWidth, c.windowHeight), c.expected);
}

// A window no wider than 9:16 is used whole, even when it is narrower. In a wider one the width
// comes from the height and both divisions round down: 1920 x 1080 gives 1080 * 9 / 16 = 607.5, so
// 607, and (1920 - 607) / 2 = 656.5, so x = 656.
INSTANTIATE_TEST_SUITE_P(Windows, Column,
                         ::testing::Values(ColumnCase{"TheGamesOwnSize", 540, 960, {0, 0, 540, 960}},
                                           ColumnCase{"TallPortrait", 1080, 1920, {0, 0, 1080, 1920}},
                                           // The window a 1080-pixel display gives, its width cut to whole pixels.
                                           ColumnCase{"FullHeightOfAFullHdDisplay", 607, 1080, {0, 0, 607, 1080}},
                                           ColumnCase{"NarrowerThanTheAspect", 400, 800, {0, 0, 400, 800}},
                                           ColumnCase{"FullHdLandscape", 1920, 1080, {656, 0, 607, 1080}},
                                           ColumnCase{"QhdLandscape", 2560, 1440, {875, 0, 810, 1440}},
                                           ColumnCase{"HdLandscape", 1280, 720, {437, 0, 405, 720}},
                                           ColumnCase{"SquareWindow", 960, 960, {210, 0, 540, 960}},
                                           ColumnCase{"OnePixelWiderThanTheAspect", 541, 960, {0, 0, 540, 960}},
                                           ColumnCase{"NothingToDrawOn", 0, 0, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

struct PointCase {
    const char* name;
    engine::Vec2 windowPoint;
    // Empty when the point lies in a bar or above or below the window.
    std::optional<engine::Vec2> expected;
};

// A 1000 x 800 window: a column 450 pixels wide from x = 275 to 725.
const PixelRect landscapeColumn = pillarboxColumn(1000, 800);

class PointInColumn : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointInColumn, IsMeasuredFromTheColumnsCornerAndIsNothingInTheBars) {
    const PointCase& c = GetParam();
    // The expected points below are worked out from this rectangle, so a wrong column stops the
    // test here.
    ASSERT_EQ(landscapeColumn, (PixelRect{275, 0, 450, 800}));
    EXPECT_EQ(insideColumn(landscapeColumn, c.windowPoint), c.expected);
}

// The left and top edges belong to the column, the right and bottom ones do not: x = 275 is inside
// and becomes 0, while x = 725 and y = 800 are already outside.
INSTANTIATE_TEST_SUITE_P(Points, PointInColumn,
                         ::testing::Values(PointCase{"Middle", {500, 400}, engine::Vec2{225, 400}},
                                           PointCase{"LeftEdge", {275, 0}, engine::Vec2{0, 0}},
                                           PointCase{
                                               "LastPixelOfTheRightEdge", {724.5f, 799}, engine::Vec2{449.5f, 799}},
                                           PointCase{"JustRightOfTheColumn", {725, 400}, std::nullopt},
                                           PointCase{"JustLeftOfTheColumn", {274.9f, 400}, std::nullopt},
                                           PointCase{"FarInTheLeftBar", {0, 400}, std::nullopt},
                                           PointCase{"RightBar", {999, 10}, std::nullopt},
                                           PointCase{"BelowTheWindow", {500, 800}, std::nullopt},
                                           PointCase{"AboveTheWindow", {500, -1}, std::nullopt}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(PointInColumn, OutsideTheColumnComesOutBeyondItsEdges) {
    // Just the corner is subtracted, with no clamping: 100 - 275 = -175, and 900 - 275 = 625,
    // beyond the width of 450.
    EXPECT_EQ(toColumn(landscapeColumn, {100, 50}), (engine::Vec2{-175, 50}));
    EXPECT_EQ(toColumn(landscapeColumn, {900, 50}), (engine::Vec2{625, 50}));
}

}  // namespace
}  // namespace keyfall::sdl
