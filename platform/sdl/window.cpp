/*
 * Opens the game's window with its renderer, moves it in and out of full screen, and reads back
 * its place and its pixels. The constructor makes the window first, as the renderer is made for it
 * and then serves measuring, reading and presenting. What place reports, moveTo can take back,
 * provided a display still holds the middle of it. Failures to open, measure or read pixels throw,
 * while the results of moving, resizing and switching modes are not looked at.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace keyfall::sdl {

namespace {

std::runtime_error noDisplay(const std::string& reason) {
    return std::runtime_error("There is no display to open the game's window on (" + reason +
                              "). Run it under a virtual display: xvfb-run -a scripts/play ...");
}

}  // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw noDisplay(std::string("SDL: ") + SDL_GetError());
    // With no display SDL falls back to drivers that show nothing; only someone who names one gets it.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy")) {
        // No destructor runs for an object whose constructor throws, so the subsystem is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw noDisplay("SDL found only its " + driver + " video driver");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, int width, int height) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) throw sdlError("cannot open the window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The fallback asks for no vsync, so present need not wait for the display with it.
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
    // The index is negative on failure and is tested first, so that it never reaches the query for
    // the mode.
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) throw sdlError("cannot measure the display");
    return mode.h;
}

void Window::apply(const engine::ResolutionRequest& request) {
    if (request.fullScreen) {
        // The desktop's own mode: no mode switch, and the engine learns the real size next frame.
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Full screen is left first, so that the size applies to an ordinary window.
    SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_SetWindowSize(window_.get(), request.width, request.height);
}

void Window::switchFullScreen() {
    // SDL's desktop flag includes the bit of plain full screen, so this is true for either kind.
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::optional<WindowPlace> Window::place() const {
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) != 0)
        return std::nullopt;
    WindowPlace at;
    SDL_GetWindowPosition(window_.get(), &at.x, &at.y);
    SDL_GetWindowSize(window_.get(), &at.width, &at.height);
    return at;
}

void Window::moveTo(const WindowPlace& place) {
    if (place.width <= 0 || place.height <= 0) return;
    // In 64 bits: a stored place at the ends of an int has its middle beyond them.
    const std::int64_t middleX = std::int64_t{place.x} + place.width / 2;
    const std::int64_t middleY = std::int64_t{place.y} + place.height / 2;
    // The first display whose usable area holds the middle takes the place; if none does, the
    // window stays as it is. A place at x 1800 and 800 wide has its middle at 2200, so it belongs
    // to a display that starts at 1920.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) continue;
        // The right and bottom edges are outside, so a middle on the seam of two adjoining
        // displays matches just one.
        if (middleX < bounds.x || middleX >= std::int64_t{bounds.x} + bounds.w || middleY < bounds.y ||
            middleY >= std::int64_t{bounds.y} + bounds.h)
            continue;
        // On a usable area of 1920 by 1040, a stored size of 2400 by 900 becomes 1920 by 900.
        SDL_SetWindowSize(window_.get(), std::min(place.width, bounds.w), std::min(place.height, bounds.h));
        SDL_SetWindowPosition(window_.get(), place.x, place.y);
        return;
    }
}

// Call it after drawing and before present, as SDL leaves the back buffer undefined once it was
// shown.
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
