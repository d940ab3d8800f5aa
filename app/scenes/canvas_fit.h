#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::app {

// Keeps the whole reference size of the canvas on its object inside the window: it follows the width
// in a window narrower than the reference's shape and the height in a wider one, so a layout made in
// reference units is never cut and never squeezed into itself.
class CanvasFit : public engine::Component {
public:
    void awake() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace keyfall::app
