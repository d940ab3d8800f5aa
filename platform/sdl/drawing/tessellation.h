#pragma once

#include <vector>

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/math.h"

namespace keyfall::sdl {

// Triangles in draw-list pixels (origin lower-left, y up). Texture coordinates run from 0 to 1
// across the command's box, v from its top edge down, as textures are stored.
struct Mesh {
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> uvs;
    std::vector<int> indices;  // three a triangle
};

// What a shape's triangles depend on, apart from where its box stands and how it is turned.
struct ShapeKey {
    engine::Shape shape = engine::Shape::Rect;
    float width = 0;
    float height = 0;
    float cornerRadius = 0;
    float ringWidth = 0;
    engine::FillMethod fill = engine::FillMethod::Whole;
    float fillAmount = 1;

    friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
};
ShapeKey shapeKeyOf(const engine::DrawCommand& command);

// The triangles that cover a rectangle, rounded rectangle, ellipse, ring, icon or image, cut to its fill
// method and amount, in its box's own pixels (origin at the box's lower-left corner); empty for a text or
// a box without area.
Mesh shapeMesh(const ShapeKey& key);
// A shape's triangles moved and turned onto the command's box, into `placed` (whose storage is reused).
void placeOnBox(const Mesh& shape, const engine::DrawCommand& command, Mesh& placed);
// Both at once: the command's triangles in draw-list pixels.
Mesh tessellate(const engine::DrawCommand& command);

// The quad of a rendered text of `textSize` pixels, placed in the command's box by its alignment
// and turned with the box. An upright box keeps the text on whole pixels so it stays sharp.
Mesh textQuad(const engine::DrawCommand& command, engine::Vec2 textSize);

}  // namespace keyfall::sdl
