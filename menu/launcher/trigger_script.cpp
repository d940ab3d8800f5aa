#include "menu/launcher/trigger_script.h"

#include <string>

#include "gameplay/field/rectangle.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"

namespace keyfall::menu {

void TriggerScript::onTriggerEnter2D(engine::BoxCollider2D& other) {
    log().info("on trigger enter 2d");
    // Only tiles matter here; anything else that enters is logged and left alone.
    const auto* tile = other.object().getComponent<gameplay::Rectangle>();
    if (tile == nullptr) return;
    log().info(std::string("on trigger enter 2d 11 ") + (tile->isHit ? "true" : "false"));
    if (!tile->isHit) gameplay::RectangleParent::isGameStart = false;
}

}  // namespace keyfall::menu
