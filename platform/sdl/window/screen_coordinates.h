#pragma once

#include "platform/engine/math.h"

namespace keyfall::sdl {

// A rectangle of whole pixels in SDL's window coordinates: origin at the upper-left, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(PixelRect, PixelRect) = default;
};

// The engine measures from the lower-left corner with y up, SDL from the upper-left with y down.
// These are the only places the two meet; the flip is its own inverse.
engine::Vec2 flipY(engine::Vec2 point, int screenHeight);
// The whole pixels that a draw-list clip rect touches, in window coordinates.
PixelRect toWindowRect(engine::Rect clip, int screenHeight);

}  // namespace keyfall::sdl
