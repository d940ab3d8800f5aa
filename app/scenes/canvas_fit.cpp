/*
 * Sets the canvas to scale by its width or its height, whichever is the tighter fit for the
 * window's present shape.
 */
#include "app/scenes/canvas_fit.h"

#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/canvas.h"

namespace keyfall::app {

void CanvasFit::fit() {
    auto* canvas = object().getComponent<ui::Canvas>();
    if (canvas == nullptr) return;
    const engine::Vec2 size = canvas->size();
    const engine::Vec2 reference = canvas->referenceResolution;
    if (size.x <= 0 || size.y <= 0) return;
    // For a 1000 by 2000 reference, a square window gives 1 against 0.5, so the height decides.
    const float match = size.x / size.y < reference.x / reference.y ? 0.0f : 1.0f;
    if (canvas->matchWidthOrHeight != match) canvas->matchWidthOrHeight = match;
}

}  // namespace keyfall::app
