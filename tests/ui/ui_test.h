#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::engine {
inline void PrintTo(Vec2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Rect r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
}  // namespace keyfall::engine

namespace keyfall::ui::testing {

using engine::InputEvent;
using engine::Object;
using engine::Rect;
using engine::Vec2;

// Where a UI element sits in its parent; the defaults are those of a new rect transform.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

// A 540 × 960 screen with a canvas of the default 1080 × 1920 reference (half a pixel per canvas
// unit, the canvas origin at pixel 270, 480) and the scene's event system. Pointer helpers take
// screen pixels from the lower-left corner and run one frame each.
class UiTest : public ::testing::Test {
protected:
    UiTest();

    // A new UI object laid out under a parent.
    Object& element(Object& parent, std::string name, const Layout& layout = {});
    // A new UI object on the canvas.
    Object& element(std::string name, const Layout& layout = {}) {
        return element(*canvasObject, std::move(name), layout);
    }

    void frame(std::vector<InputEvent> events = {});
    void press(Vec2 at) { frame({InputEvent::pointerDown(0, at)}); }
    void moveTo(Vec2 to) { frame({InputEvent::pointerMove(0, to)}); }
    void release(Vec2 at) { frame({InputEvent::pointerUp(0, at)}); }
    void tap(Vec2 at);
    // Presses at `from`, moves to `to` in `steps` frames and releases there.
    void drag(Vec2 from, Vec2 to, int steps = 5);
    // Wheel lines with the pointer at a point.
    void wheel(Vec2 at, float lines);

    engine::Engine engine;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

MATCHER_P(RectNear, expected, "") {
    return std::fabs(arg.x - expected.x) < 0.01f && std::fabs(arg.y - expected.y) < 0.01f &&
           std::fabs(arg.width - expected.width) < 0.01f && std::fabs(arg.height - expected.height) < 0.01f;
}

MATCHER_P(VecNear, expected, "") {
    return std::fabs(arg.x - expected.x) < 0.01f && std::fabs(arg.y - expected.y) < 0.01f;
}

// The screen box of a rect transform, from its lower-left and upper-right corners.
Rect screenRect(const RectTransform& rect);
// The screen box of a draw command.
Rect commandRect(const engine::DrawCommand& command);

}  // namespace keyfall::ui::testing
