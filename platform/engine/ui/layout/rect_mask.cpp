/*
 * Computes the screen rects that masks clip to and finds the clipping that applies to an object.
 * Objects with a rect transform answer through it; others climb to the nearest one above.
 */
#include "platform/engine/ui/layout/rect_mask.h"

#include <algorithm>

#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::ui {

using engine::Rect;

Rect intersection(Rect a, Rect b) {
    float x = std::max(a.x, b.x);
    float y = std::max(a.y, b.y);
    // Rects that do not meet would give a negative width: spans 0 to 10 and 20 to 30 give 10 - 20,
    // held at 0.
    float width = std::max(0.0f, std::min(a.xMax(), b.xMax()) - x);
    float height = std::max(0.0f, std::min(a.yMax(), b.yMax()) - y);
    return {x, y, width, height};
}

Rect RectMask::screenRect() const {
    auto corners = object().getComponent<RectTransform>()->screenCorners();
    // A rotated mask clips to the box around it, so a 10 pixel square turned by 45 degrees lets
    // through about 14 pixels each way.
    auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// Adds a rect transform if the object has none, since `screenRect` uses it without a check.
void RectMask::awake() { RectTransform::require(object()); }

std::optional<Rect> clipAbove(const engine::Object& object) {
    if (const RectTransform* rect = object.getComponent<RectTransform>()) return rect->clipAbove();
    for (const engine::Object* o = object.parent(); o != nullptr; o = o->parent()) {
        // Masks above the canvas do not reach into it.
        if (o->getComponent<Canvas>() != nullptr) break;
        // Masks sit on rect transforms; the nearest one above holds all the clipping.
        if (const RectTransform* rect = o->getComponent<RectTransform>()) return rect->clipOfChildren();
    }
    return std::nullopt;
}

}  // namespace keyfall::ui
