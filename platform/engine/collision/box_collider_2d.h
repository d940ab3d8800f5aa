#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {

// An axis-aligned box on an object for the trigger step: `size` and `offset` are in the object's own
// units, scaled with it; its rotation is not taken into account. A trigger box tells the components
// of its object when another box comes into it.
class BoxCollider2D : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool isTrigger = false;

    // The box in world units.
    Rect worldBounds() const;

    void awake() override;
    void onDestroy() override;
};

// A component that hears of the boxes entering a trigger box on its object.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    // Once per entry: the box must leave the trigger (or be switched off) before it enters again.
    virtual void onTriggerEnter2D(BoxCollider2D& other) = 0;
};

}  // namespace keyfall::engine
