#pragma once

namespace keyfall::sdl {

// Where a window stands on the desktop and how big it is, in the desktop's units.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace keyfall::sdl
