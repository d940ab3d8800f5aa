/*
 * Checks where rects end up on screen, given anchors, pivot, size and canvas scale. The canvas is
 * designed for 1080 × 1920 units, and with the fixture's 540 × 960 screen one unit is half a
 * pixel. Layout functions are paired with screen sizes in one table, which is used twice: once
 * with the size set beforehand and once with a resize afterwards. The other tests follow the link
 * between anchored position and local position, and changes of parent, scale and rotation.
 */
#include <functional>
#include <memory>

#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using LayoutTest = UiTest;

struct LayoutCase {
    const char* name;
    int width;
    int height;
    float match;
    std::function<void(RectTransform&)> lay;
    // In pixels from the bottom-left corner of the screen: x, y, width, height.
    Rect expected;
};

void stretch(RectTransform& r) {
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({0, 0});
}
// The offsets run from the matching corners, so negative maximums point inwards. At half scale the
// width is 540 - 20 - 20 = 500 and the height 960 - 50 - 100 = 810.
void margins(RectTransform& r) {
    r.setAnchors({0, 0}, {1, 1});
    r.setOffsetMin({40, 100});
    r.setOffsetMax({-40, -200});
}
// The pivot is the rect's own top-left corner, so the position is its distance from the screen's
// corner. At half scale the top is 960 - 20 = 940, and a height of 50 puts the bottom at 890.
void topLeft(RectTransform& r) {
    r.setAnchors({0, 1}, {0, 1});
    r.setPivot({0, 1});
    r.setSizeDelta({200, 100});
    r.setAnchoredPosition({20, -40});
}
void bottomRight(RectTransform& r) {
    r.setAnchors({1, 0}, {1, 0});
    r.setPivot({1, 0});
    r.setSizeDelta({300, 120});
    r.setAnchoredPosition({-30, 60});
}
// Leaves the anchors at their default, the parent's centre, so the rect grows up and right from
// the middle of the screen.
void lowerLeftPivot(RectTransform& r) {
    r.setPivot({0, 0});
    r.setSizeDelta({100, 50});
}
// The anchors are apart only in x, so a width of 0 means the parent's full width, while 200 is the
// actual height.
void topBar(RectTransform& r) {
    r.setAnchors({0, 1}, {1, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta({0, 200});
}

// On a 1080 × 1080 screen the width ratio is 1 and the height ratio 0.5625. A match of 0 or 1
// picks one of them; 0.5 takes their geometric mean, √0.5625 = 0.75, so the 20-unit margin becomes
// 15 pixels. For 960 × 540 the same rule gives 0.5.
const LayoutCase layoutCases[] = {
    {"stretch, reference shape", 540, 960, 0.5f, stretch, {0, 0, 540, 960}},
    {"margins, reference shape", 540, 960, 0.5f, margins, {20, 50, 500, 810}},
    {"top-left, reference shape", 540, 960, 0.5f, topLeft, {10, 890, 100, 50}},
    {"bottom-right, reference shape", 540, 960, 0.5f, bottomRight, {375, 30, 150, 60}},
    {"lower-left pivot, reference shape", 540, 960, 0.5f, lowerLeftPivot, {270, 480, 50, 25}},
    {"top bar, reference shape", 540, 960, 0.5f, topBar, {0, 860, 540, 100}},
    {"stretch, reference size", 1080, 1920, 0.5f, stretch, {0, 0, 1080, 1920}},
    {"top-left, reference size", 1080, 1920, 0.5f, topLeft, {20, 1780, 200, 100}},
    {"bottom-right, reference size", 1080, 1920, 0.5f, bottomRight, {750, 60, 300, 120}},
    {"stretch, landscape", 960, 540, 0.5f, stretch, {0, 0, 960, 540}},
    {"margins, landscape", 960, 540, 0.5f, margins, {20, 50, 920, 390}},
    {"top-left, landscape", 960, 540, 0.5f, topLeft, {10, 470, 100, 50}},
    {"bottom-right, landscape", 960, 540, 0.5f, bottomRight, {795, 30, 150, 60}},
    {"top bar, landscape", 960, 540, 0.5f, topBar, {0, 440, 960, 100}},
    {"top-left, square, blended", 1080, 1080, 0.5f, topLeft, {15, 975, 150, 75}},
    {"top-left, square, matching width", 1080, 1080, 0.0f, topLeft, {20, 940, 200, 100}},
    {"top-left, square, matching height", 1080, 1080, 1.0f, topLeft, {11.25f, 1001.25f, 112.5f, 56.25f}},
};

TEST_F(LayoutTest, AnchorsPivotsAndCanvasScalePlaceRectsOnTheScreen) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.name);
        engine.setScreenSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        RectTransform& rect = *element(c.name).getComponent<RectTransform>();
        c.lay(rect);
        // No frame has run since the rect was laid out, so asking for it has to give the current
        // layout.
        EXPECT_THAT(screenRect(rect), RectNear(c.expected));
    }
}

TEST_F(LayoutTest, RectsLaidOutBeforeAResizeFollowTheirAnchors) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.name);
        // Each case begins at the fixture's size, so the later change is a real resize wherever
        // the case names another one.
        engine.setScreenSize(540, 960);
        canvas->matchWidthOrHeight = c.match;
        RectTransform& rect = *element(c.name).getComponent<RectTransform>();
        c.lay(rect);
        frame();
        Vec2 anchored = rect.anchoredPosition();

        engine.setScreenSize(c.width, c.height);
        EXPECT_THAT(screenRect(rect), RectNear(c.expected)) << "before the next frame";
        frame();
        EXPECT_THAT(screenRect(rect), RectNear(c.expected)) << "after the next frame";
        EXPECT_THAT(rect.anchoredPosition(), VecNear(anchored));
    }
}

TEST_F(LayoutTest, AResizeMovesTheLocalPositionAndKeepsTheAnchoredPosition) {
    Object& icon = element("Icon");
    RectTransform& rect = *icon.getComponent<RectTransform>();
    topLeft(rect);
    // Local positions count from the canvas centre: -540 + 20 = -520 and 960 - 40 = 920.
    EXPECT_THAT(icon.transform().localPosition.xy(), VecNear(Vec2{-520, 920}));

    engine.setScreenSize(960, 540);
    frame();
    // The landscape canvas measures 1920 × 1080 units, so the corner is now at -960, 540.
    EXPECT_THAT(icon.transform().localPosition.xy(), VecNear(Vec2{-940, 500}));
    EXPECT_THAT(rect.anchoredPosition(), VecNear(Vec2{20, -40}));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    Object& icon = element("Icon");
    RectTransform& rect = *icon.getComponent<RectTransform>();
    topLeft(rect);

    // Writing to the transform directly must carry over: -40 + 80 = 40, which is 40 pixels higher
    // on screen.
    icon.transform().localPosition.y += 80;
    EXPECT_THAT(rect.anchoredPosition(), VecNear(Vec2{20, 40}));
    EXPECT_THAT(screenRect(rect), RectNear(Rect{10, 930, 100, 50}));
    // A layout pass that worked from a stale anchored position would undo the move here.
    frame();
    EXPECT_THAT(rect.anchoredPosition(), VecNear(Vec2{20, 40})) << "the frame keeps the move";

    rect.setAnchoredPosition({0, 0});
    EXPECT_THAT(icon.transform().localPosition.xy(), VecNear(Vec2{-540, 960}));
    EXPECT_EQ(icon.transform().localPosition.z, 0);
}

TEST_F(LayoutTest, NewAnchorsOrPivotKeepTheAnchoredPositionAndMoveTheTransformAtOnce) {
    Object& icon = element("Icon");
    RectTransform& rect = *icon.getComponent<RectTransform>();
    topLeft(rect);

    // The same offset now counts from the top-right corner, so x becomes 540 + 20 = 560 and the
    // rect lies off the screen.
    rect.setAnchors({1, 1}, {1, 1});
    EXPECT_THAT(icon.transform().localPosition.xy(), VecNear(Vec2{560, 920}));
    // The pivot point stays where it is, at pixel 550, 940, and the rect shifts to lie left of it,
    // at x 450..550.
    rect.setPivot({1, 1});
    EXPECT_THAT(rect.anchoredPosition(), VecNear(Vec2{20, -40}));
    EXPECT_THAT(screenRect(rect), RectNear(Rect{450, 890, 100, 50}));
}

TEST_F(LayoutTest, ResizingAParentMovesAnchoredChildrenAtOnce) {
    Object& panel = element("Panel", {.sizeDelta = {400, 400}});
    Object& badge = element(panel, "Badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}});
    EXPECT_THAT(badge.transform().localPosition.xy(), VecNear(Vec2{200, 200}));

    // Half the new width is 300, and the badge has to follow without a frame.
    panel.getComponent<RectTransform>()->setSizeDelta({600, 400});
    EXPECT_THAT(badge.transform().localPosition.xy(), VecNear(Vec2{300, 200}));

    // A move written right after the resize counts from the new layout.
    badge.transform().localPosition.x = 250;
    // The anchor is at 300 after the resize, so 250 reads as -50. Against the old anchor at 200 it
    // would have been 50.
    EXPECT_THAT(badge.getComponent<RectTransform>()->anchoredPosition(), VecNear(Vec2{-50, 0}));
    EXPECT_THAT(screenRect(*badge.getComponent<RectTransform>()), RectNear(Rect{345, 530, 50, 50}));
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentsRectAboutItsPivot) {
    Object& panel = element("Panel", {.pivot = {0, 0}, .sizeDelta = {400, 400}});
    Object& badge = element(panel, "Badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}});
    Object& fill = element(panel, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -40}});

    // The panel's pivot is its lower-left corner, so its top-right corner is the full 400 units
    // away, not 200.
    EXPECT_THAT(badge.transform().localPosition.xy(), VecNear(Vec2{400, 400}));
    EXPECT_THAT(screenRect(*badge.getComponent<RectTransform>()), RectNear(Rect{420, 630, 50, 50}));
    // The size of -40 takes 20 units off each side: 400 - 40 = 360 units, or 180 pixels, starting
    // 10 pixels in from the panel's corner.
    EXPECT_THAT(screenRect(*fill.getComponent<RectTransform>()), RectNear(Rect{280, 490, 180, 180}));
}

TEST_F(LayoutTest, ARectMovedToAnotherParentOrCanvasLaysOutInIt) {
    Object& left = element("Left", {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .pivot = {0, 0}, .sizeDelta = {0, 0}});
    Object& right =
        element("Right", {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .pivot = {0, 0}, .sizeDelta = {0, 0}});
    Object& fill = element(left, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    auto& rect = *fill.getComponent<RectTransform>();
    EXPECT_THAT(screenRect(rect), RectNear(Rect{0, 0, 270, 960}));
    // With false the rect keeps its layout values rather than its place on screen, so it fills the
    // right half instead.
    fill.setParent(&right, false);
    EXPECT_THAT(screenRect(rect), RectNear(Rect{270, 0, 270, 960}));

    Object& other = engine.scene().createObject("OtherCanvas");
    other.addComponent<Canvas>().sortingOrder = 3;
    right.setParent(&other, false);
    // Only the parent was moved, so the canvas must be found anew through the ancestors.
    EXPECT_EQ(rect.canvas(), other.getComponent<Canvas>());
}

TEST_F(LayoutTest, ATreeLaidOutBeforeItJoinsTheCanvasKeepsItsAnchoredPositions) {
    auto row = std::make_unique<Object>("Row");
    topLeft(row->addComponent<RectTransform>());
    // Hands ownership to the scene and leaves row empty, so the returned reference is used from
    // here on.
    Object& label = engine.scene().add(std::move(row), canvasObject);
    EXPECT_THAT(screenRect(*label.getComponent<RectTransform>()), RectNear(Rect{10, 890, 100, 50}));
}

TEST_F(LayoutTest, TheTransformsScaleAndRotationApplyToTheRectAndItsChildren) {
    Object& panel = element("Panel", {.sizeDelta = {400, 200}});
    Object& fill = element(panel, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    RectTransform& fillRect = *fill.getComponent<RectTransform>();

    panel.transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_THAT(screenRect(fillRect), RectNear(Rect{220, 455, 100, 50}));
    // The canvas scale of 0.5 times the panel's 0.5.
    EXPECT_FLOAT_EQ(fillRect.pixelScale(), 0.25f);

    panel.transform().localScale = {1, 1, 1};
    panel.transform().localRotation = 90;
    // Turned by 90 degrees counterclockwise, the lower-left corner at -200, -100 goes to 100,
    // -200. Halved and added to 270, 480 this is 320, 380.
    EXPECT_THAT(fillRect.screenCorners()[0], VecNear(Vec2{320, 380}));
    EXPECT_THAT(fillRect.screenToLocal({320, 380}), VecNear(Vec2{-200, -100}));
}

TEST_F(LayoutTest, ARectTransformOnTheCanvasObjectIsMisuse) {
    // The canvas takes its size from the screen, so its own object cannot also be laid out as a
    // rect.
    EXPECT_THROW(canvasObject->addComponent<RectTransform>(), std::logic_error);
}

}  // namespace
}  // namespace keyfall::ui::testing
