// The wheel over the song list: anywhere in the list's area (rows, the gaps between them, the padding
// round them) it moves about three rows a notch, gliding there rather than jumping, and the page keys
// move the view a screenful.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "menu/screens/canvas_controller.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

enum class Spot { RowMiddle, GapBetweenRows, PaddingBesideRows, PaddingAboveRows };

struct WheelCase {
    const char* name;
    Spot spot;
    friend void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }
};

class MenuWheel : public ::testing::TestWithParam<WheelCase> {
protected:
    void SetUp() override { world.open(); }
    ui::LoopVerticalList& list() { return *world.screen().songList; }
    float stride() { return list().rowHeight + list().spacing; }
    // A screen point of the list's area, from the list's viewport as drawn at scroll position 0.
    Vec2 at(Spot spot) {
        auto& viewport = ui::RectTransform::require(list().object());
        const auto corners = viewport.screenCorners();
        const float left = corners[0].x, right = corners[2].x, bottom = corners[0].y, top = corners[2].y;
        const float scale = viewport.pixelScale();
        const float middle = (left + right) / 2;
        switch (spot) {
            case Spot::RowMiddle: return {middle, top - list().rowHeight / 2 * scale};
            case Spot::GapBetweenRows: return {middle, top - (list().rowHeight + list().spacing / 2) * scale};
            case Spot::PaddingBesideRows: return {left - 8 * scale, (top + bottom) / 2};
            case Spot::PaddingAboveRows: return {middle, top + 8 * scale};
        }
        return {};
    }
    // One notch in a frame; `settle` then waits for the glide to end.
    void wheel(Vec2 where, float lines, bool settle = true) {
        world.engine().queueInput(InputEvent::pointerMove(0, where));
        world.engine().queueInput(InputEvent::scrolled(lines, where));
        world.frames(1);
        if (settle) world.runUntil([this] { return !list().isMoving(); }, 2);
    }
    void key(Key which) {
        world.engine().queueInput(InputEvent::keyDown(which));
        world.frames(1);
        world.engine().queueInput(InputEvent::keyUp(which));
        world.frames(1);
    }
    MenuWorld world;
};

TEST_P(MenuWheel, ANotchMovesAboutThreeRows) {
    const Vec2 where = at(GetParam().spot);
    wheel(where, -1, false);
    EXPECT_GT(list().scrollPosition(), 0);
    EXPECT_LT(list().scrollPosition(), 2.5f * stride()) << "the list glides to its place instead of jumping";
    world.runUntil([this] { return !list().isMoving(); }, 2);
    EXPECT_GE(list().scrollPosition(), 2.5f * stride());
    EXPECT_LE(list().scrollPosition(), 3.5f * stride());
    wheel(where, 1);
    EXPECT_FLOAT_EQ(list().scrollPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spots, MenuWheel,
                         ::testing::Values(WheelCase{"OverARow", Spot::RowMiddle},
                                           WheelCase{"OverTheGapBetweenTwoRows", Spot::GapBetweenRows},
                                           WheelCase{"OverThePaddingBesideTheRows", Spot::PaddingBesideRows},
                                           WheelCase{"OverThePaddingAboveTheRows", Spot::PaddingAboveRows}),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuWheelReach : public MenuWheel {};

TEST_F(MenuWheelReach, ThePointerHeldStillReachesTheLastSongInUnderAHundredNotches) {
    ASSERT_EQ(list().totalCount(), 250);
    const Vec2 where = at(Spot::RowMiddle);
    // A notch a frame, as a quick hand turns it: the notches add up while the list glides.
    for (int notch = 0; notch < 99; ++notch) wheel(where, -1, false);
    world.runUntil([this] { return !list().isMoving(); }, 2);
    EXPECT_FLOAT_EQ(list().scrollPosition(), list().maxScrollPosition());
}

TEST_F(MenuWheelReach, PageKeysMoveTheViewAScreenful) {
    const float view = ui::RectTransform::require(list().object()).rect().height;
    key(Key::PageDown);
    const float down = list().scrollPosition();
    EXPECT_GE(down, view - stride());
    EXPECT_LE(down, view + 0.5f);
    key(Key::PageDown);
    EXPECT_NEAR(list().scrollPosition(), 2 * down, stride() / 2);
    key(Key::PageUp);
    EXPECT_NEAR(list().scrollPosition(), down, stride() / 2);
}

}  // namespace
}  // namespace keyfall::testing
