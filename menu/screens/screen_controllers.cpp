/*
 * Two small components: one polls the back key every frame and quits, the other starts loading the
 * menu scene.
 */
#include "menu/screens/screen_controllers.h"

#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/scene_manager.h"

namespace keyfall::menu {

void HandleBackButtonUtils::update() {
    if (engine().input().backPressed()) engine().quit();
}

void SplashScreenController::start() { engine().scenes().loadAsync("MenuScene"); }

}  // namespace keyfall::menu
