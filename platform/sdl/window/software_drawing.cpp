/*
 * Judges by the extensions that the window's X server offers, and answers false when SDL cannot
 * tell the window system.
 */
#include "platform/sdl/window/software_drawing.h"

#include <SDL_syswm.h>

#include <initializer_list>

namespace keyfall::sdl {

bool openGlDrawsInSoftware(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct, so it is filled in before the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        for (const char* direct : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0;
            int event = 0;
            int error = 0;
            if (XQueryExtension(info.info.x11.display, direct, &opcode, &event, &error)) return false;
        }
        return true;
    }
#endif
    return false;
}

}  // namespace keyfall::sdl
