/*
 * Chooses a drawing resolution from the display's height and the camera's aspect, and applies it
 * to the screen.
 */
#include "menu/screens/screen_resolution_utils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/drawing/camera.h"
#include "platform/engine/engine.h"
#include "platform/system/screen.h"

namespace keyfall::menu {

ScreenResolution screenResolutionFor(int screenHeight, float aspect) {
    // Written as a negated comparison so that an aspect that is not a number is refused too.
    if (screenHeight <= 0 || !(aspect > 0)) {
        throw std::invalid_argument("no resolution for a screen " + std::to_string(screenHeight) +
                                    " pixels high at aspect " + std::to_string(aspect));
    }
    // Caps the height at 1280 but never goes below half the display: 800 stays 800, 1920 becomes
    // 1280 and 3000 becomes 1500. At aspect 0.5625, 1280 gives a width of 720.
    const int height = std::max(screenHeight / 2, std::min(1280, screenHeight));
    return {static_cast<int>(static_cast<float>(height) * aspect), height};
}

void ScreenResolutionUtils::refresh() {
    system::Screen& screen = engine().services().get<system::Screen>();
    // A camera set on the component wins over the engine's own.
    const engine::Camera& camera = cam != nullptr ? *cam : engine().camera();
    const ScreenResolution resolution = screenResolutionFor(screen.displayHeight(), camera.aspect());
    screen.setResolution(resolution.width, resolution.height, fullScreen);
}

}  // namespace keyfall::menu
