#pragma once

#include "platform/engine/collision/box_collider_2d.h"
#include "platform/engine/objects/component.h"

namespace keyfall::menu {

// On a trigger area of the play field: a tile that comes into it unhit stops the run's game-started
// flag. Every entry is logged, and a tile's with whether it was hit.
class TriggerScript : public engine::Component, public engine::TriggerListener2D {
public:
    void onTriggerEnter2D(engine::BoxCollider2D& other) override;
};

}  // namespace keyfall::menu
