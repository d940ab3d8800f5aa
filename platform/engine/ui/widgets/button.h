#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/listeners.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace keyfall::ui {

class Graphic;

// Calls its listeners when clicked: pressed and released over it. While a press on it is held, its
// target graphic is tinted darker, and a little darker while the mouse points at it. A button that is not interactable
// still takes the pointer (what is behind it gets nothing) but neither darkens nor clicks.
class Button : public engine::Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    Listeners<> onClick;
    bool interactable = true;
    // The graphic the pressed look darkens; the graphic on the button's object unless set.
    Graphic* targetGraphic = nullptr;
    engine::Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    engine::Color hoverTint{0.92f, 0.92f, 0.92f, 1};

    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    void awake() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onPointerEnter() override;
    void onPointerExit() override;

private:
    Graphic* target() const;
    void showPressed(bool pressed);
    void showTint();

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace keyfall::ui
