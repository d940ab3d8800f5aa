/*
 * Converts points between window pixels, the 0 to 1 viewport and the world of an orthographic
 * view. Conversions between screen and world go through the viewport, which keeps the pixel
 * scaling apart from the world scaling.
 */
#include "platform/engine/drawing/camera.h"

namespace keyfall::engine {

void Camera::setPixelSize(int width, int height) {
    // Sizes of 0 or less become 1, so that the divisions by width and height stay defined.
    pixelWidth_ = width > 0 ? width : 1;
    pixelHeight_ = height > 0 ? height : 1;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    // With a half height of 5 and 540 by 960 pixels the view is 10 high and 5.625 wide, so
    // viewport x = 1 lies 2.8125 right of the camera.
    float height = orthographicSize * 2;
    float width = height * aspect();
    return {position.x + (viewport.x - 0.5f) * width, position.y + (viewport.y - 0.5f) * height,
            position.z + viewport.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    float height = orthographicSize * 2;
    float width = height * aspect();
    return {(world.x - position.x) / width + 0.5f, (world.y - position.y) / height + 0.5f, world.z - position.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_), screen.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth_), viewport.y * static_cast<float>(pixelHeight_), viewport.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

}  // namespace keyfall::engine
