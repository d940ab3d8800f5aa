#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Animator;
}

namespace keyfall::menu {

// A start button: pressing it starts the run, slides the footer out and hides the button.
class ButtonStartController : public engine::Component {
public:
    engine::Animator* footer = nullptr;

    // Bound to the button's press.
    void press();
    void resetAnimation();

private:
    engine::Routine hideAfterPress();
};

}  // namespace keyfall::menu
