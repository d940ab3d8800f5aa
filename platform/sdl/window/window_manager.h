#pragma once

#include <SDL.h>

namespace keyfall::sdl {

// Whether SDL's full screen will really fill the display for this window. On X11 that takes a window
// manager that offers full screen (names _NET_WM_STATE_FULLSCREEN among what it supports): without
// one, SDL believes the window fills the display while the X server leaves it as it was. Other video
// drivers fill it themselves.
bool fullScreenIsHonoured(SDL_Window* window);

}  // namespace keyfall::sdl
