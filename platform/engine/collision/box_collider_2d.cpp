/*
 * Computes a box's bounds in the world and keeps the box registered with the engine's trigger step
 * from awake to destruction.
 */
#include "platform/engine/collision/box_collider_2d.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/transform.h"

namespace keyfall::engine {

Rect BoxCollider2D::worldBounds() const {
    Vec3 centre = transform().transformPoint({offset.x, offset.y, 0});
    Vec3 scale = transform().lossyScale();
    // A mirrored object has a negative scale; the absolute value keeps the width from turning
    // negative.
    float width = std::fabs(size.x * scale.x);
    float height = std::fabs(size.y * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void BoxCollider2D::awake() { engine().triggers().add(*this); }

void BoxCollider2D::onDestroy() { engine().triggers().remove(*this); }

}  // namespace keyfall::engine
