#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Camera;
}

namespace keyfall::menu {

// A resolution in pixels.
struct ScreenResolution {
    int width;
    int height;
    friend bool operator==(ScreenResolution, ScreenResolution) = default;
};

// The resolution for a screen `screenHeight` pixels high seen at an aspect (width / height): a screen up
// to 1280 pixels high keeps its height, a taller one gets 1280 or half its height, whichever is more;
// the width follows the aspect, cut to whole pixels.
ScreenResolution screenResolutionFor(int screenHeight, float aspect);

// Sizes the game's window on its first frame from the display's height by that rule, at the main
// camera's aspect; the window fills the display only when `fullScreen` asks for it.
class ScreenResolutionUtils : public engine::Component {
public:
    // The main camera; the engine's when left unset.
    engine::Camera* cam = nullptr;
    bool fullScreen = false;

    void start() override { refresh(); }
    void refresh();
};

}  // namespace keyfall::menu
