/*
 * Turns points and clip rects over between y up and y down.
 */
#include "platform/sdl/window/screen_coordinates.h"

#include <algorithm>
#include <cmath>

namespace keyfall::sdl {

engine::Vec2 flipY(engine::Vec2 point, int screenHeight) {
    return {point.x, static_cast<float>(screenHeight) - point.y};
}

PixelRect toWindowRect(engine::Rect clip, int screenHeight) {
    // Edges round outward: a clip from 10.4 to 20.2 becomes 10 to 21, 11 wide.
    int left = static_cast<int>(std::floor(clip.x));
    int right = static_cast<int>(std::ceil(clip.xMax()));
    // The clip's upper edge gives the top: yMax 80 of 100 becomes 20.
    int top = static_cast<int>(std::floor(static_cast<float>(screenHeight) - clip.yMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - clip.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace keyfall::sdl
