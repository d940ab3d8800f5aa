/*
 * Turns a rect into one draw command and answers pointer hits for it. Both paths need a canvas
 * above the object and apply the clip of the masks above it, while the derived class supplies only
 * the shape through describe().
 */
#include "platform/engine/ui/widgets/graphic.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/drawing/render_context.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::ui {

namespace {

engine::Color multiplied(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Whether any of a quad's box lies inside a clip; an empty clip holds nothing.
bool overlaps(const std::array<engine::Vec2, 4>& corners, engine::Rect clip) {
    if (clip.width <= 0 || clip.height <= 0) return false;
    // Compares the quad's bounding box, so a rotated quad may pass while lying outside; the
    // command still carries its clip. A box that only touches the clip's edge does not count.
    auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return minX < clip.xMax() && maxX > clip.x && minY < clip.yMax() && maxY > clip.y;
}

}  // namespace

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = object().getComponent<RectTransform>();
    if (rect == nullptr) throw std::logic_error("graphic on '" + object().name() + "' has no rect transform");
    return *rect;
}

bool Graphic::hits(engine::Vec2 screen) const {
    if (!raycastTarget || !isActiveAndEnabled() || object().isDestroyed()) return false;
    const RectTransform& rect = rectTransform();
    if (rect.canvas() == nullptr || !rect.containsScreenPoint(screen)) return false;
    std::optional<engine::Rect> clip = clipAbove(object());
    return !clip || clip->contains(screen);
}

void Graphic::awake() { RectTransform::require(object()); }

void Graphic::render(engine::RenderContext& context) const {
    const RectTransform& rect = rectTransform();
    const Canvas* canvas = rect.canvas();
    if (canvas == nullptr) return;
    engine::DrawCommand command;
    command.corners = rect.screenCorners();
    if (!hasArea(command.corners)) return;
    command.clip = clipAbove(object());
    if (command.clip && !overlaps(command.corners, *command.clip)) return;
    // Multiplied per channel: a red of 0.5 under a tint of 0.78 is drawn as 0.39.
    command.color = multiplied(color, stateTint);
    command.layer = canvas->drawLayer();
    // Corners, clip, colour and layer are set by now, and a false answer drops the command.
    if (describe(command, rect.pixelScale())) context.add(std::move(command));
}

}  // namespace keyfall::ui
