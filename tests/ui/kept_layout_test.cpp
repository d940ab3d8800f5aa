// The layout a draw or a pointer hit test works out once for all the graphics below a rect: after any
// change between two passes, what is drawn and what the pointer hits are those of the layout worked
// out afresh.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/image.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using engine::Color;
using engine::DrawCommand;

// A masked panel holding a row that stretches across it, and a dot at the row's left end; another
// panel beside it to move the row into.
class KeptLayout : public UiTest {
public:
    KeptLayout() {
        panel = &element("Panel", {.sizeDelta = {600, 400}});
        mask = &panel->addComponent<RectMask>();
        other = &element("Other", {.anchoredPosition = {-200, 500}, .sizeDelta = {300, 300}});
        row = &RectTransform::require(
            element(*panel, "Row", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {-40, 120}}));
        rowImage = &row->object().addComponent<Image>();
        rowImage->color = red;
        dot = &RectTransform::require(element(
            row->object(), "Dot",
            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {40, 0}, .sizeDelta = {60, 60}}));
        dotImage = &dot->object().addComponent<Image>();
        dotImage->color = blue;
    }

    // What a graphic looks like on the screen: as drawn, or as worked out outside any pass.
    struct Placed {
        std::array<engine::Vec2, 4> corners;
        std::optional<Rect> clip;
        friend bool operator==(const Placed&, const Placed&) = default;
        friend void PrintTo(const Placed& p, std::ostream* out) {
            *out << "corners";
            for (engine::Vec2 c : p.corners) *out << " (" << c.x << ", " << c.y << ")";
            if (p.clip)
                *out << " clip {" << p.clip->x << ", " << p.clip->y << ", " << p.clip->width << " x " << p.clip->height
                     << "}";
        }
    };
    std::optional<Placed> drawn(Color color) {
        for (const DrawCommand& c : engine.draw().commands) {
            if (c.color == color) return Placed{c.corners, c.clip};
        }
        return std::nullopt;
    }
    static Placed fresh(const RectTransform& rect) { return {rect.screenCorners(), clipAbove(rect.object())}; }
    static engine::Vec2 middle(const Placed& p) { return (p.corners[0] + p.corners[2]) * 0.5f; }

    // The objects and the engine are open to the table of changes.
    using UiTest::canvas;
    using UiTest::engine;
    static constexpr Color red{1, 0, 0, 1};
    static constexpr Color blue{0, 0, 1, 1};
    Object* panel = nullptr;
    RectMask* mask = nullptr;
    Object* other = nullptr;
    RectTransform* row = nullptr;
    Image* rowImage = nullptr;
    RectTransform* dot = nullptr;
    Image* dotImage = nullptr;
};

struct Change {
    const char* name;
    std::function<void(KeptLayout&)> make;
    friend void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }
};

class LayoutFollows : public KeptLayout, public ::testing::WithParamInterface<Change> {};

TEST_P(LayoutFollows, DrawsAndHitsAsWorkedOutAfresh) {
    const Placed rowBefore = *drawn(red);
    const Placed dotBefore = *drawn(blue);
    EXPECT_EQ(events->raycast(middle(dotBefore)), dotImage);

    GetParam().make(*this);

    const Placed rowNow = fresh(*row);
    const Placed dotNow = fresh(*dot);
    ASSERT_NE(dotNow, dotBefore) << "the change moves the dot or its clip";
    EXPECT_EQ(drawn(red), rowNow);
    EXPECT_EQ(drawn(blue), dotNow);
    // Where the dot was and where it is now, and where the row was.
    for (engine::Vec2 at : {middle(dotBefore), middle(dotNow), middle(rowBefore)}) {
        SCOPED_TRACE(::testing::Message() << "at " << at.x << ", " << at.y);
        Graphic* expected = dotImage->hits(at)   ? static_cast<Graphic*>(dotImage)
                            : rowImage->hits(at) ? static_cast<Graphic*>(rowImage)
                                                 : nullptr;
        EXPECT_EQ(events->raycast(at), expected);
    }
}

RectTransform& rectOf(Object& o) { return RectTransform::require(o); }

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutFollows,
    ::testing::Values(Change{"ParentResized",
                             [](KeptLayout& t) {
                                 rectOf(*t.panel).setSizeDelta({300, 400});
                             }},
                      Change{"AnchorsChanged",
                             [](KeptLayout& t) {
                                 t.row->setAnchors({0, 0}, {0.5f, 0.5f});
                             }},
                      Change{"PivotChanged",
                             [](KeptLayout& t) {
                                 t.row->setPivot({0, 1});
                             }},
                      Change{"LocalPositionWritten", [](KeptLayout& t) { t.row->transform().localPosition.x += 150; }},
                      Change{"ParentsLocalScaleWritten",
                             [](KeptLayout& t) {
                                 t.panel->transform().localScale = {0.5f, 0.5f, 1};
                             }},
                      Change{"LocalRotationWritten", [](KeptLayout& t) { t.row->transform().localRotation = 30; }},
                      Change{"Reparented", [](KeptLayout& t) { t.row->object().setParent(t.other, false); }},
                      Change{"ScreenResized", [](KeptLayout& t) { t.engine.setScreenSize(1080, 960); }},
                      Change{"CanvasScaleChanged",
                             [](KeptLayout& t) {
                                 t.canvas->referenceResolution = {540, 960};
                             }},
                      Change{"MaskSwitchedOff", [](KeptLayout& t) { t.mask->setEnabled(false); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::ui::testing
