#pragma once

#include "platform/engine/math.h"

namespace keyfall::engine {

// The orthographic camera: centred on its position, `orthographicSize` is half the visible height.
// Screen points are pixels from the lower-left corner of the window, viewport points run from 0
// to 1 across it. A screen or viewport point's z is its distance in front of the camera.
class Camera {
public:
    float orthographicSize = 5;
    Vec3 position{0, 0, -10};

    void setPixelSize(int width, int height);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Width over height of the window.
    float aspect() const;

    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;

private:
    int pixelWidth_ = 540;
    int pixelHeight_ = 960;
};

}  // namespace keyfall::engine
