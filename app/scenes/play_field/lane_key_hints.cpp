/*
 * Shows the lane key caps while the start button is visible and no run is under way or over, and
 * hides them otherwise.
 */
#include "app/scenes/play_field/lane_key_hints.h"

#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"

namespace keyfall::app {

void LaneKeyHints::update() {
    if (field == nullptr || keys == nullptr || field->btnStart == nullptr) return;
    const bool waiting = !gameplay::RectangleParent::isGameStart && !gameplay::RectangleParent::isGameOver &&
                         field->btnStart->object().activeInHierarchy();
    // Compared first, so setActive is called on a change and not on every update.
    if (keys->activeSelf() != waiting) keys->setActive(waiting);
}

}  // namespace keyfall::app
