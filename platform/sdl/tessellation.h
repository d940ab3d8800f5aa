#pragma once

#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/math.h"

namespace keyfall::sdl {

// Triangles in draw-list pixels (origin lower-left, y up). Texture coordinates run from 0 to 1
// across the command's box, v from its top edge down, as textures are stored.
struct Mesh {
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> uvs;
    std::vector<int> indices;  // three a triangle
};

// The triangles that cover a rectangle, rounded rectangle, ellipse, ring, icon or image command, cut to
// its fill method and amount; empty for a text command or a box without area.
Mesh tessellate(const engine::DrawCommand& command);

// The quad of a rendered text of `textSize` pixels, placed in the command's box by its alignment
// and turned with the box. An upright box keeps the text on whole pixels so it stays sharp.
Mesh textQuad(const engine::DrawCommand& command, engine::Vec2 textSize);

}  // namespace keyfall::sdl
