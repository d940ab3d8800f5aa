#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::menu {

// Quits the game when the back key goes down.
class HandleBackButtonUtils : public engine::Component {
public:
    void update() override;
};

// The splash screen, which loads the menu in the background.
class SplashScreenController : public engine::Component {
public:
    void start() override;
};

}  // namespace keyfall::menu
