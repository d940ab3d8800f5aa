/*
 * Derives a quad's size, rotation and centre from its corners, and builds the corners of an
 * upright rectangle.
 */
#include "platform/engine/drawing/draw_list.h"

#include <cmath>
#include <numbers>

namespace keyfall::engine {

namespace {
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

float DrawCommand::width() const { return length(corners[1] - corners[0]); }

float DrawCommand::height() const { return length(corners[3] - corners[0]); }

float DrawCommand::angle() const {
    Vec2 edge = corners[1] - corners[0];
    // An edge pointing straight up gives 90; atan2 takes both signs into account, so the whole
    // turn is told apart.
    return std::atan2(edge.y, edge.x) * 180.0f / std::numbers::pi_v<float>;
}

// The midpoint of a diagonal is the centre however the rectangle is turned.
Vec2 DrawCommand::center() const { return (corners[0] + corners[2]) * 0.5f; }

std::array<Vec2, 4> cornersOf(Rect rect) {
    return {Vec2{rect.x, rect.y}, Vec2{rect.xMax(), rect.y}, Vec2{rect.xMax(), rect.yMax()}, Vec2{rect.x, rect.yMax()}};
}

}  // namespace keyfall::engine
