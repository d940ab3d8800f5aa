#include "platform/sdl/window/window_manager.h"

#include <SDL_syswm.h>

#include <optional>

namespace keyfall::sdl {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// Asking about a window that has gone is an X error, which Xlib's own handler ends the program for.
bool xErrorSeen = false;
int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

// The window a window property of type WINDOW names, if any.
std::optional<::Window> windowProperty(Display* display, ::Window of, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<::Window> named;
    if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(data);
    }
    if (data) XFree(data);
    return named;
}

bool supports(Display* display, ::Window root, Atom supported, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

bool x11WindowManagerFillsScreen(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    // A window manager names a window of its own that names itself again; a stale name is left by one
    // that has gone.
    const std::optional<::Window> own = windowProperty(display, root, check);
    if (!own) return false;
    XSync(display, False);
    xErrorSeen = false;
    auto* previous = XSetErrorHandler(noteXError);
    const std::optional<::Window> ownAgain = windowProperty(display, *own, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (xErrorSeen || ownAgain != own) return false;
    return supports(display, root, supported, fullScreen);
}

#endif

}  // namespace

bool fullScreenIsHonoured(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return x11WindowManagerFillsScreen(info.info.x11.display);
#endif
    return true;
}

}  // namespace keyfall::sdl
