#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/sdl/window/screen_coordinates.h"

namespace keyfall::sdl {

// The game is laid out for a portrait screen. A window wider than that aspect shows it in a column of
// the window's full height at 540 : 960, centred, with bars on both sides; a narrower window is all column.
PixelRect pillarboxColumn(int windowWidth, int windowHeight);

// A point of the window (SDL's coordinates: upper-left origin, y down) in the column's own, with the
// same origin and direction; a point outside the column comes out beyond its edges.
engine::Vec2 toColumn(PixelRect column, engine::Vec2 windowPoint);

// The same for a point inside the column; nothing for one in a bar or outside the window.
std::optional<engine::Vec2> insideColumn(PixelRect column, engine::Vec2 windowPoint);

}  // namespace keyfall::sdl
