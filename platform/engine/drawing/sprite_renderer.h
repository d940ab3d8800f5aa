#pragma once

#include <optional>
#include <string>

#include "platform/engine/drawing/color_target.h"
#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {

// A world-space sprite: a solid, rounded or elliptic shape, or an image, placed on its object by its
// pivot.
class SpriteRenderer : public Component, public ColorTarget {
public:
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};         // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};  // the point of the sprite on the object's origin: (0, 0) lower left, (1, 1) upper right
    Color color;
    float cornerRadius = 0;  // world units, for rounded rectangles
    float ringWidth = 0;     // world units; an ellipse with a ring width is a ring
    std::string image;       // path under the asset folder, for images
    int sortingOrder = 0;

    // The world box around the sprite as it is placed now.
    Bounds bounds() const;
    void render(RenderContext& context) const override;
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
};

// World-space text, centred on its object in a box of the given size.
class TextMesh : public Component, public ColorTarget {
public:
    std::string text;
    Color color = colors::black;
    float fontSize = 0.5f;  // world units, the height of a line
    Vec2 boxSize{4, 1};     // world units before the object's scale
    bool bold = false;
    // A text too wide for its box shrinks down to this size (world units; unset, to 60% of fontSize),
    // and past it is cut short with "…".
    std::optional<float> minFontSize;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    int sortingOrder = 0;
    // A rim of this colour around each letter, `outlineWidth` world units wide, keeps the text readable
    // over light and dark alike; it fades with the text.
    std::optional<Color> outline;
    float outlineWidth = 0.03f;

    void render(RenderContext& context) const override;
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
};

}  // namespace keyfall::engine
