/*
 * Searches a draw list from its end for a rectangle that hides everything beneath it, so that
 * drawing can begin there.
 */
#include "platform/sdl/drawing/hidden_commands.h"

#include <algorithm>
#include <cmath>

namespace keyfall::sdl {

namespace {

// Whether a box holds the centre of every pixel of the screen.
bool covers(engine::Rect box, float width, float height) {
    // On a screen 800 pixels wide the last centre is at 799.5, so a box from 0.4 to 799.6 still
    // covers it.
    return box.x < 0.5f && box.y < 0.5f && box.xMax() > width - 0.5f && box.yMax() > height - 0.5f;
}

bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }

bool coversScreen(const engine::DrawCommand& command, float width, float height) {
    if (command.shape != engine::Shape::Rect || command.color.a < 1) return false;
    if (command.fill != engine::FillMethod::Whole && command.fillAmount < 1) return false;
    const auto& c = command.corners;
    // Upright: the bottom and top edges level, the sides plumb.
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[3].x) || !near(c[1].x, c[2].x)) return false;
    // The corners may be listed mirrored, hence the minimum and the absolute sizes.
    const engine::Rect box{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y), std::abs(c[1].x - c[0].x),
                           std::abs(c[3].y - c[0].y)};
    if (!covers(box, width, height)) return false;
    return !command.clip || covers(*command.clip, width, height);
}

}  // namespace

std::optional<std::size_t> lastCoveringCommand(const engine::DrawList& list, float width, float height) {
    // The test comes before the decrement, so index 0 is still visited and an empty list never
    // enters the loop.
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        if (coversScreen(list.commands[i], width, height)) return i;
    }
    return std::nullopt;
}

}  // namespace keyfall::sdl
