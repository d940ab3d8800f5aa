/*
 * Checks which command of a draw list lastCoveringCommand picks as hiding everything drawn before
 * it. Each case starts from a plain rect the exact size of a 100 x 200 screen, changes at most one
 * aspect of it and puts it between two small rects, so the answer is either index 1 or nothing. A
 * separate test takes several full-screen rects in one list, and the empty list.
 */
#include "platform/sdl/drawing/hidden_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace keyfall::sdl {
namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Shape;

// The screen is 100 x 200; the list is a small shape, the case's command, then another small shape.
struct CoverCase {
    // Becomes part of the test's name through the suite's name generator, so it must be unique and
    // hold no spaces.
    const char* name;
    // Edits a rect that already covers the screen, so a case states only what differs.
    std::function<void(DrawCommand&)> change;
    bool hides;
};

// Sets shape and corners only; color, fill and clip keep DrawCommand's defaults, which must count
// as opaque, whole and unclipped for the ExactlyTheScreen case to pass.
DrawCommand rect(engine::Rect box) {
    DrawCommand c;
    c.shape = Shape::Rect;
    c.corners = engine::cornersOf(box);
    return c;
}

class CoveringCommand : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoveringCommand, HidesWhatIsUnderItOnlyWhenOpaqueUprightWholeAndOverTheScreen) {
    DrawList list;
    list.commands.push_back(rect({10, 10, 20, 20}));
    DrawCommand cover = rect({0, 0, 100, 200});
    GetParam().change(cover);
    list.commands.push_back(cover);
    // Keeps the cover from being last in the list, so the search has to step over a command that
    // hides nothing.
    list.commands.push_back(rect({40, 40, 20, 20}));
    const std::optional<std::size_t> found = lastCoveringCommand(list, 100, 200);
    if (GetParam().hides) {
        EXPECT_EQ(found, 1u);
    } else {
        EXPECT_EQ(found, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CoveringCommand,
    ::testing::Values(CoverCase{"ExactlyTheScreen", [](DrawCommand&) {}, true},
                      CoverCase{"LargerThanTheScreen",
                                [](DrawCommand& c) {
                                    // Reaches from -30 to 270 across and from -5 to 395 up, past
                                    // the screen on each side.
                                    c.corners = engine::cornersOf({-30, -5, 300, 400});
                                },
                                true},
                      // Short of the edge by less than half a pixel, it still covers every pixel's centre.
                      CoverCase{"ShortByAThirdOfAPixel",
                                [](DrawCommand& c) {
                                    // Spans 0.3 to 99.7 across, so the outermost pixel centres,
                                    // 0.5 and 99.5, still lie inside.
                                    c.corners = engine::cornersOf({0.3f, 0, 99.4f, 200});
                                },
                                true},
                      CoverCase{"ShortByAPixel",
                                [](DrawCommand& c) {
                                    // Starts at y = 1, which leaves the row with its centres at
                                    // 0.5 bare.
                                    c.corners = engine::cornersOf({0, 1, 100, 199});
                                },
                                false},
                      CoverCase{"Translucent", [](DrawCommand& c) { c.color.a = 0.99f; }, false},
                      CoverCase{"RoundedCorners", [](DrawCommand& c) { c.shape = Shape::RoundedRect; }, false},
                      CoverCase{"AnImageWithItsOwnAlpha", [](DrawCommand& c) { c.shape = Shape::Image; }, false},
                      CoverCase{"FilledPartly",
                                [](DrawCommand& c) {
                                    c.fill = engine::FillMethod::Vertical;
                                    c.fillAmount = 0.5f;
                                },
                                false},
                      CoverCase{"FilledWholly",
                                [](DrawCommand& c) {
                                    c.fill = engine::FillMethod::Radial;
                                    c.fillAmount = 1;
                                },
                                true},
                      CoverCase{"ClippedToPartOfTheScreen",
                                [](DrawCommand& c) {
                                    c.clip = engine::Rect{0, 0, 100, 100};
                                },
                                false},
                      CoverCase{"ClippedToTheScreen",
                                [](DrawCommand& c) {
                                    c.clip = engine::Rect{0, 0, 100, 200};
                                },
                                true},
                      // Turned by a few degrees about its centre, the large rect leaves no corner bare but is no longer
                      // level; it is drawn as it is.
                      CoverCase{"Turned",
                                [](DrawCommand& c) {
                                    // The first edge rises 10 over a run of 230, about 2.5
                                    // degrees.
                                    c.corners = {engine::Vec2{-60, -40}, engine::Vec2{170, -30}, engine::Vec2{160, 260},
                                                 engine::Vec2{-70, 250}};
                                },
                                false}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

TEST(CoveringCommands, TheLastOfSeveralHidesTheOthers) {
    DrawList list;
    // Indices 0, 1 and 2 each cover the screen and the small rect at 3 does not, so 2 is the
    // answer.
    for (int i = 0; i < 3; ++i) list.commands.push_back(rect({0, 0, 100, 200}));
    list.commands.push_back(rect({10, 10, 5, 5}));
    EXPECT_EQ(lastCoveringCommand(list, 100, 200), 2u);
    EXPECT_EQ(lastCoveringCommand(DrawList{}, 100, 200), std::nullopt);
}

}  // namespace
}  // namespace keyfall::sdl
