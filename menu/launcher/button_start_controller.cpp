#include "menu/launcher/button_start_controller.h"

#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/objects/object.h"

namespace keyfall::menu {

void ButtonStartController::press() {
    gameplay::RectangleParent::isGameStart = true;
    if (footer != nullptr) footer->setTrigger("SlideOut");
    if (auto* own = object().getComponent<engine::Animator>()) own->setTrigger("Pressed");
    startRoutine(hideAfterPress());
}

engine::Routine ButtonStartController::hideAfterPress() {
    co_await engine::seconds(0.5f);
    object().setActive(false);
}

void ButtonStartController::resetAnimation() {
    if (auto* own = object().getComponent<engine::Animator>()) own->reset();
}

}  // namespace keyfall::menu
