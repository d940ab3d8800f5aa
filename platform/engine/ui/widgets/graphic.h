#pragma once

#include "platform/engine/drawing/color_target.h"
#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::ui {

class RectTransform;

// Something a canvas draws in its object's rect: one draw command in the canvas's layer, clipped by
// the masks above it, in hierarchy order. A rect scaled to nothing draws nothing and takes no hits.
class Graphic : public engine::Component, public engine::ColorTarget {
public:
    engine::Color color = engine::colors::white;
    // Multiplies `color` when drawn; a button darkens its graphic with it while pressed.
    engine::Color stateTint = engine::colors::white;
    // Whether the pointer can land on it.
    bool raycastTarget = true;

    engine::Color tint() const override { return color; }
    void setTint(engine::Color c) override { color = c; }

    RectTransform& rectTransform() const;
    // Whether the pointer at a screen point lands on this graphic: a raycast target, active, under a
    // canvas, inside its rect and inside the masks above it.
    bool hits(engine::Vec2 screen) const;

    // Adds a rect transform to the object if it has none.
    void awake() override;
    void render(engine::RenderContext& context) const override;

protected:
    // Fills in the shape of an already placed command; `pixelScale` is screen pixels per canvas unit
    // of this rect. False draws nothing.
    virtual bool describe(engine::DrawCommand& command, float pixelScale) const = 0;
};

}  // namespace keyfall::ui
