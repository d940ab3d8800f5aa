/*
 * Shows and hides two kinds of dialog by switching their own objects on and off. The first slides
 * through an animator found among its children; the second shows a message and vanishes at once.
 */
#include "menu/screens/dialog_controller.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

void DialogController::showDialog() {
    object().setActive(true);
    if (auto* animator = object().findInChildren<engine::Animator>()) animator->setTrigger("SlideIn");
}

void DialogController::HideDialog() {
    if (auto* animator = object().findInChildren<engine::Animator>()) animator->setTrigger("SlideOut");
    // The object stays active for another 0.2 seconds, since switching it off now would cut the
    // slide short.
    startRoutine(hideAfterSlideOut());
}

engine::Routine DialogController::hideAfterSlideOut() {
    co_await engine::seconds(0.2f);
    object().setActive(false);
}

void DialogController::OnHideDialogAnimComplete() { object().setActive(false); }

// Changes the text only; showing the dialog is left to the caller.
void DialogErrorController::setMsgError(const std::string& msg) {
    if (msgError != nullptr) msgError->text = msg;
}

void DialogErrorController::hideDialog() { object().setActive(false); }

}  // namespace keyfall::menu
