#include "platform/sdl/window/window.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/sdl/window/software_drawing.h"
#include "platform/sdl/window/window_manager.h"

namespace keyfall::sdl {

namespace {

std::runtime_error noDisplay(const std::string& reason) {
    return std::runtime_error("There is no display to open the game's window on (" + reason +
                              "). Run it under a virtual display: xvfb-run -a scripts/play ...");
}

// Every display SDL knows, all of it and its usable part.
std::vector<DisplayArea> displayAreas() {
    std::vector<DisplayArea> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect whole;
        SDL_Rect usable;
        if (SDL_GetDisplayBounds(display, &whole) != 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) continue;
        areas.push_back({{whole.x, whole.y, whole.w, whole.h}, {usable.x, usable.y, usable.w, usable.h}});
    }
    return areas;
}

}  // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw noDisplay(std::string("SDL: ") + SDL_GetError());
    // With no display SDL falls back to drivers that show nothing; only someone who names one gets it.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw noDisplay("SDL found only its " + driver + " video driver");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, int width, int height) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) throw sdlError("cannot open the window");
    // Where OpenGL would be drawn by the processor anyway, SDL's own software renderer draws the same
    // picture with half the memory and less work (Mesa's rasteriser alone holds some 90 MiB). It draws
    // straight into the window's X image, not through an OpenGL texture. A renderer named in
    // SDL_RENDER_DRIVER wins.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && openGlDrawsInSoftware(window_.get())) {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw sdlError("cannot create a renderer for the window");
}

Window::~Window() = default;

PixelSize Window::pixelSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0)
        throw sdlError("cannot measure the window");
    return size;
}

int Window::displayHeight() const {
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) throw sdlError("cannot measure the display");
    return mode.h;
}

void Window::apply(const engine::ResolutionRequest& request) {
    if (request.fullScreen) {
        enterFullScreen();
        return;
    }
    leaveFullScreen(false);
    // A stored place the player chose wins over the size the game asks for at its start.
    const WindowPlace to =
        storedPlace_ ? *storedPlace_ : centredPlace(displayArea(), borders(), request.width, request.height);
    storedPlace_.reset();
    SDL_SetWindowSize(window_.get(), to.width, to.height);
    SDL_SetWindowPosition(window_.get(), to.x, to.y);
}

void Window::switchFullScreen() {
    if (fullScreen()) {
        leaveFullScreen(true);
    } else {
        enterFullScreen();
    }
}

bool Window::fullScreen() const {
    return coveredFrom_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::enterFullScreen() {
    if (fullScreen()) return;
    if (fullScreenIsHonoured(window_.get())) {
        // The desktop's own mode: no mode switch, and the engine learns the real size next frame.
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Nobody would resize the window for SDL, so it covers the display itself, which the X server does at
    // once without a window manager in the way.
    WindowPlace from;
    SDL_GetWindowPosition(window_.get(), &from.x, &from.y);
    SDL_GetWindowSize(window_.get(), &from.width, &from.height);
    const WindowPlace whole = displayArea().whole;
    SDL_SetWindowPosition(window_.get(), whole.x, whole.y);
    SDL_SetWindowSize(window_.get(), whole.width, whole.height);
    SDL_RaiseWindow(window_.get());
    coveredFrom_ = from;
}

void Window::leaveFullScreen(bool restore) {
    if (!coveredFrom_) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        return;
    }
    const WindowPlace from = *coveredFrom_;
    coveredFrom_.reset();
    if (!restore) return;
    SDL_SetWindowSize(window_.get(), from.width, from.height);
    SDL_SetWindowPosition(window_.get(), from.x, from.y);
}

std::optional<WindowPlace> Window::place() const {
    if (fullScreen() || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return std::nullopt;
    WindowPlace at;
    SDL_GetWindowPosition(window_.get(), &at.x, &at.y);
    SDL_GetWindowSize(window_.get(), &at.width, &at.height);
    // Without a window manager, leaving full screen can keep the display's size: no window of ours.
    if (hasFullScreenSize(displayAreas(), at)) return std::nullopt;
    return at;
}

void Window::moveTo(const WindowPlace& place) {
    const std::optional<WindowPlace> taken = storedPlaceToTake(displayAreas(), borders(), place);
    if (!taken) return;
    SDL_SetWindowSize(window_.get(), taken->width, taken->height);
    SDL_SetWindowPosition(window_.get(), taken->x, taken->y);
    storedPlace_ = taken;
}

DisplayArea Window::displayArea() const {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    SDL_Rect whole;
    SDL_Rect usable;
    if (SDL_GetDisplayBounds(display, &whole) != 0) throw sdlError("cannot measure the display");
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = whole;
    return {{whole.x, whole.y, whole.w, whole.h}, {usable.x, usable.y, usable.w, usable.h}};
}

Borders Window::borders() const {
    Borders borders;
    // Unknown (no window manager, or a driver without them) counts as none.
    if (SDL_GetWindowBordersSize(window_.get(), &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    return borders;
}

RgbaImage Window::readPixels() const {
    PixelSize size = pixelSize();
    RgbaImage image{
        size.width, size.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4)};
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.width * 4) !=
        0) {
        throw sdlError("cannot read the window's pixels");
    }
    // The window is opaque whatever alpha the back buffer keeps.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void Window::present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace keyfall::sdl
