#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::ui {

// Clips the drawing of its object's descendants to the object's rect, and lets the pointer reach them
// only inside it. Nested masks intersect.
class RectMask : public engine::Component {
public:
    // The rect on the screen, as the axis-aligned box around its corners.
    engine::Rect screenRect() const;
    void awake() override;
};

// The part two screen rects share; empty (at no particular place) when they do not meet.
engine::Rect intersection(engine::Rect a, engine::Rect b);

// The screen rect that the masks above an object leave visible, or nullopt when none clips it; an
// empty rect hides everything.
std::optional<engine::Rect> clipAbove(const engine::Object& object);

}  // namespace keyfall::ui
