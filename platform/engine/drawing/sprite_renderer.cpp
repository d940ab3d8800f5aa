/*
 * Turns sprites and text placed in the world into draw commands in screen pixels. Both renderers
 * go through the same helpers: the box is laid out in local units around its pivot, carried
 * through the object's transform and projected by the render context. Lengths that are not
 * corners, such as radii, ring widths and font sizes, are scaled separately by a single pixel
 * factor. Text with an outline adds several shifted copies of itself ahead of the letters.
 */
#include "platform/engine/drawing/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/drawing/render_context.h"
#include "platform/engine/objects/object.h"

namespace keyfall::engine {

namespace {

// Corners run lower left, lower right, upper right, upper left, before the transform. A width of 2
// with pivot x 0.5 spans -1 to 1; with pivot x 1 it spans -2 to 0, so the object's origin sits on
// the right edge.
std::array<Vec3, 4> worldCorners(const Transform& t, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    const float left = -size.x * pivot.x;
    const float bottom = -size.y * pivot.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    return {t.transformPoint({left, bottom, 0}), t.transformPoint({right, bottom, 0}),
            t.transformPoint({right, top, 0}), t.transformPoint({left, top, 0})};
}

DrawCommand placed(const RenderContext& context, const Transform& t, Vec2 size, int order, Vec2 pivot = {0.5f, 0.5f}) {
    DrawCommand command;
    auto corners = worldCorners(t, size, pivot);
    for (std::size_t i = 0; i < 4; ++i) command.corners[i] = context.toScreen(corners[i]);
    command.layer = 0;
    command.order = order;
    return command;
}

// Pixels per world unit along the object's smaller scale.
float pixelScale(const RenderContext& context, const Transform& t) {
    const Camera& camera = context.camera();
    Vec3 s = t.lossyScale();
    // Twice the orthographic size is the world height in view: 1080 pixels at size 5 give 108 per
    // unit. An object scaled (2, -0.5) then gets 54, as mirroring must not make a length negative.
    float perUnit = static_cast<float>(camera.pixelHeight()) / (camera.orthographicSize * 2);
    return perUnit * std::min(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
    auto corners = worldCorners(transform(), size, pivot);
    Vec3 lo = corners[0];
    Vec3 hi = corners[0];
    // All four corners are compared because rotation or mirroring can make any of them the extreme
    // one. The result is a centre and half extents.
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void SpriteRenderer::render(RenderContext& context) const {
    DrawCommand command = placed(context, transform(), size, sortingOrder, pivot);
    command.shape = shape;
    command.color = color;
    command.cornerRadius = cornerRadius * pixelScale(context, transform());
    command.ringWidth = ringWidth * pixelScale(context, transform());
    command.image = image;
    context.add(std::move(command));
}

void TextMesh::render(RenderContext& context) const {
    if (text.empty()) return;
    DrawCommand command = placed(context, transform(), boxSize, sortingOrder);
    command.shape = Shape::Text;
    command.color = color;
    command.text = text;
    command.fontSize = fontSize * pixelScale(context, transform());
    command.minFontSize = minFontSize.value_or(fontSize * defaultMinFontShare) * pixelScale(context, transform());
    command.bold = bold;
    command.horizontalAlign = horizontalAlign;
    command.verticalAlign = verticalAlign;
    if (outline) {
        const float reach = outlineWidth * pixelScale(context, transform());
        // 0.7071 is about 1/√2, so diagonal copies lie as far out as straight ones: a reach of 4
        // pixels gives 2.83 on each axis.
        const float diagonal = reach * 0.7071f;
        const Vec2 shifts[] = {{reach, 0},
                               {-reach, 0},
                               {0, reach},
                               {0, -reach},
                               {diagonal, diagonal},
                               {-diagonal, diagonal},
                               {diagonal, -diagonal},
                               {-diagonal, -diagonal}};
        // Drawn first, so that the letters cover the rim's inner half.
        for (const Vec2& shift : shifts) {
            DrawCommand rim = command;
            rim.color = outline->withAlpha(outline->a * color.a);
            // The shift is applied in pixels after projection, so the object's rotation does not
            // turn it.
            for (Vec2& corner : rim.corners) corner = {corner.x + shift.x, corner.y + shift.y};
            context.add(std::move(rim));
        }
    }
    context.add(std::move(command));
}

}  // namespace keyfall::engine
