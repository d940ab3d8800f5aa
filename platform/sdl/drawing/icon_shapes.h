#pragma once

#include <vector>

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/math.h"

namespace keyfall::sdl {

// A convex polygon in a box's own pixels: x along its bottom edge, y up its left edge.
using Polygon = std::vector<engine::Vec2>;

// Where an icon sits in its box: as large as fits with its own aspect, centred.
struct IconFrame {
    engine::Vec2 origin;
    float width = 0;
    float height = 0;
};

bool isIcon(engine::Shape shape);

// The place of an icon in a box of the given size.
IconFrame iconFrame(engine::Shape shape, float boxWidth, float boxHeight);

// An icon as convex pieces that touch only at their edges, in its box's pixels, so that a
// translucent icon blends evenly. A spinner's ring is `ringWidth` pixels wide.
std::vector<Polygon> iconPieces(engine::Shape shape, float boxWidth, float boxHeight, float ringWidth);

}  // namespace keyfall::sdl
