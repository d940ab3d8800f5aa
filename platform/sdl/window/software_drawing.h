#pragma once

#include <SDL.h>

namespace keyfall::sdl {

// Whether OpenGL in this window would be drawn by the processor anyway. On X11 Mesa draws on the
// graphics card only where the X server lets a client render directly (it offers DRI3 or DRI2), and
// NVIDIA's driver where its server offers NV-GLX; elsewhere, as under Xvfb or on a remote display, it
// falls back to its software rasteriser. Other video drivers are taken to draw on the card.
bool openGlDrawsInSoftware(SDL_Window* window);

}  // namespace keyfall::sdl
