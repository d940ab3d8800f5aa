#pragma once

#include "platform/engine/math.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::ui {

// What the event system tells a handler about the primary pointer; positions in screen pixels.
struct PointerEvent {
    engine::Vec2 position;
    engine::Vec2 pressPosition;
    engine::Vec2 delta;  // movement since the previous frame
    float scrollLines = 0;
};

// The roles a component can take in pointer routing. The event system sends each event to the nearest
// active, enabled component with that role, from the element under the pointer up through its parents.

// Press and release of a press that began over it; the release comes wherever the pointer is.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// A press and a release over the same element, with no drag between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// A press that may become a drag, then the drag once the pointer has moved past the event system's
// threshold; a drag takes the press from a press handler below it and cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onPotentialDrag(const PointerEvent& event) { (void)event; }
    virtual void onBeginDrag(const PointerEvent& event) { (void)event; }
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent& event) { (void)event; }
};

// Scroll-wheel lines over the element. A handler may also claim the wheel over an area of its own where
// no handler stands above what the pointer hits (`hit`, nullptr over nothing), such as the gaps
// between a list's rows.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
    virtual bool takesWheelAt(engine::Vec2 screen, const engine::Object* hit) const {
        (void)screen;
        (void)hit;
        return false;
    }
};

// The mouse pointer coming over the element and leaving it, while nothing is pressed.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void onPointerEnter() = 0;
    virtual void onPointerExit() = 0;
};

// Keyboard focus, which a press gives to the element under it and takes from the one before.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void onFocus() = 0;
    virtual void onBlur() = 0;
};

}  // namespace keyfall::ui
