/*
 * Turns pointer events into a pressed tint and click calls, looking the target graphic up again at
 * each change.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"

namespace keyfall::ui {

void Button::awake() { RectTransform::require(object()); }

void Button::onPointerDown(const PointerEvent&) {
    if (interactable) showPressed(true);
}

// Does not check interactable, so a button disabled while held still loses its pressed tint.
void Button::onPointerUp(const PointerEvent&) { showPressed(false); }

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.invoke();
}

Graphic* Button::target() const { return targetGraphic ? targetGraphic : object().getComponent<Graphic>(); }

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    // Without a graphic the press is still recorded.
    if (Graphic* graphic = target()) graphic->stateTint = pressed ? pressedTint : engine::colors::white;
}

}  // namespace keyfall::ui
