/*
 * Works out the game's column and moves window points into it; insideColumn goes through toColumn
 * and then drops what lies beyond the edges.
 */
#include "platform/sdl/window/pillarbox.h"

#include <algorithm>

namespace keyfall::sdl {

namespace {

constexpr int aspectWidth = 540;
constexpr int aspectHeight = 960;

}  // namespace

PixelRect pillarboxColumn(int windowWidth, int windowHeight) {
    // A window of 1920 by 1080 gives 607 (607.5 cut) and x 656; one of 400 by 960 would give 540,
    // held to 400.
    const int width = std::clamp(windowHeight * aspectWidth / aspectHeight, 0, std::max(0, windowWidth));
    return {(windowWidth - width) / 2, 0, width, windowHeight};
}

engine::Vec2 toColumn(PixelRect column, engine::Vec2 windowPoint) {
    return {windowPoint.x - static_cast<float>(column.x), windowPoint.y - static_cast<float>(column.y)};
}

std::optional<engine::Vec2> insideColumn(PixelRect column, engine::Vec2 windowPoint) {
    const engine::Vec2 point = toColumn(column, windowPoint);
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(column.width) ||
        point.y >= static_cast<float>(column.height))
        return std::nullopt;
    return point;
}

}  // namespace keyfall::sdl
