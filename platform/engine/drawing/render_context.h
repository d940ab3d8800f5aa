#pragma once

#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/draw_list.h"

namespace keyfall::engine {

// What a component needs to add itself to a frame's drawing.
class RenderContext {
public:
    RenderContext(const Camera& camera, DrawList& list) : camera_(camera), list_(list) {}

    const Camera& camera() const { return camera_; }
    void add(DrawCommand command) { list_.commands.push_back(std::move(command)); }
    // A world point in screen pixels.
    Vec2 toScreen(Vec3 world) const { return camera_.worldToScreenPoint(world).xy(); }

private:
    const Camera& camera_;
    DrawList& list_;
};

}  // namespace keyfall::engine
