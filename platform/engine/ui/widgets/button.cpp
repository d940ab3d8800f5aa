/*
 * Turns pointer events into two flags, pressed and hovered, and derives the target graphic's tint
 * from them after each change. The tint goes into stateTint, so the graphic's own colour is left
 * untouched.
 */
#include "platform/engine/ui/widgets/button.h"

#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace keyfall::ui {

void Button::awake() { RectTransform::require(object()); }

void Button::onPointerDown(const PointerEvent&) {
    if (interactable) showPressed(true);
}

// Clears the press whatever `interactable` says, so a button disabled while held does not stay
// dark.
void Button::onPointerUp(const PointerEvent&) { showPressed(false); }

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.invoke();
}

Graphic* Button::target() const { return targetGraphic ? targetGraphic : object().getComponent<Graphic>(); }

void Button::onPointerEnter() {
    hovered_ = interactable;
    showTint();
}

void Button::onPointerExit() {
    hovered_ = false;
    showTint();
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    // A press ends the hover: the pointer is a finger, or the mouse about to move again.
    if (pressed) hovered_ = false;
    showTint();
}

void Button::showTint() {
    if (Graphic* graphic = target()) {
        // Pressed wins over hovered, and white multiplies to no change.
        graphic->stateTint = pressed_ ? pressedTint : hovered_ ? hoverTint : engine::colors::white;
    }
}

}  // namespace keyfall::ui
