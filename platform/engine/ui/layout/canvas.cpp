/*
 * Works out how many screen pixels a canvas unit takes and converts points and sizes between the
 * two. Everything here rests on `scaleFactor`, which keeps its result for the length of an engine
 * still pass.
 */
#include "platform/engine/ui/layout/canvas.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/layout/ui_frame.h"

namespace keyfall::ui {

using engine::Rect;
using engine::Vec2;

float Canvas::scaleFactor() const {
    const engine::Engine& e = engine();
    // Pass 0 means that no pass is open. Without that test the initial `pass_` of 0 would match
    // and return a scale that was never computed.
    if (e.stillPass() != 0 && e.stillPass() == pass_) return passScale_;
    float widthRatio = static_cast<float>(e.screenWidth()) / referenceResolution.x;
    float heightRatio = static_cast<float>(e.screenHeight()) / referenceResolution.y;
    // For a 540x1920 window and a 1080x1920 reference the ratios are 0.5 and 1, their logs -1 and
    // 0. Halfway between is -0.5, which gives a scale of about 0.707.
    float scale = std::exp2(engine::lerp(std::log2(widthRatio), std::log2(heightRatio), matchWidthOrHeight));
    pass_ = e.stillPass();
    passScale_ = scale;
    return scale;
}

Vec2 Canvas::size() const {
    const engine::Engine& e = engine();
    float scale = scaleFactor();
    return {static_cast<float>(e.screenWidth()) / scale, static_cast<float>(e.screenHeight()) / scale};
}

Rect Canvas::rootRect() const {
    Vec2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

Vec2 Canvas::toScreen(Vec2 canvasPoint) const {
    const engine::Engine& e = engine();
    Vec2 centre{static_cast<float>(e.screenWidth()) * 0.5f, static_cast<float>(e.screenHeight()) * 0.5f};
    return centre + canvasPoint * scaleFactor();
}

Vec2 Canvas::toCanvas(Vec2 screenPoint) const {
    const engine::Engine& e = engine();
    Vec2 centre{static_cast<float>(e.screenWidth()) * 0.5f, static_cast<float>(e.screenHeight()) * 0.5f};
    return (screenPoint - centre) * (1.0f / scaleFactor());
}

void Canvas::awake() {
    // RectTransform::awake makes the same check from its side, so the pair is refused whichever
    // comes second.
    if (object().getComponent<RectTransform>() != nullptr) {
        throw std::logic_error("canvas '" + object().name() + "' carries a rect transform; UI objects go under it");
    }
    UiFrame::of(engine());
}

}  // namespace keyfall::ui
