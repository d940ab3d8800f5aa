/*
 * Sets up the scene shared by the UI tests and turns gestures into frames of input. Each press,
 * move, release or wheel turn runs a frame of 1/60 second, so a gesture also moves time on.
 */
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {

UiTest::UiTest() {
    engine.setScreenSize(540, 960);
    canvasObject = &engine.scene().createObject("Canvas");
    canvas = &canvasObject->addComponent<Canvas>();
    events = &engine.scene().createObject("EventSystem").addComponent<EventSystem>();
}

Object& UiTest::element(Object& parent, std::string name, const Layout& layout) {
    Object& o = parent.createChild(std::move(name));
    RectTransform& rect = o.addComponent<RectTransform>();
    rect.setAnchors(layout.anchorMin, layout.anchorMax);
    rect.setPivot(layout.pivot);
    rect.setSizeDelta(layout.sizeDelta);
    rect.setAnchoredPosition(layout.anchoredPosition);
    return o;
}

void UiTest::frame(std::vector<InputEvent> events) { engine.frame(1 / 60.f, events); }

void UiTest::tap(Vec2 at) {
    press(at);
    release(at);
}

// Counting from 1 makes the last move land on the end point: 300 to 600 in five steps gives 360,
// 420, 480, 540 and 600. The whole drag takes steps + 2 frames.
void UiTest::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo({engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t)});
    }
    release(to);
}

// The move comes first so that the pointer is at the point when the wheel turns.
void UiTest::wheel(Vec2 at, float lines) { frame({InputEvent::pointerMove(0, at), InputEvent::scrolled(lines, at)}); }

Rect screenRect(const RectTransform& rect) {
    auto corners = rect.screenCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Rect commandRect(const engine::DrawCommand& command) {
    return {command.corners[0].x, command.corners[0].y, command.corners[2].x - command.corners[0].x,
            command.corners[2].y - command.corners[0].y};
}

}  // namespace keyfall::ui::testing
