#pragma once

#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdl/drawing/rgba_image.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window/window_place.h"

namespace keyfall::sdl {

// A window's drawable size in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// The game's resizable window and the SDL renderer that draws into it.
class Window {
public:
    // Opens the window with a vsynced renderer, accelerated where the graphics card draws, else SDL's
    // software one; throws when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // What the renderer draws on, in pixels.
    PixelSize pixelSize() const;
    // The height in pixels of the desktop on the display that holds the window.
    int displayHeight() const;
    // Fills the screen, or sizes the window as the game asked, cut to fit the display and centred on it.
    void apply(const engine::ResolutionRequest& request);
    // Full screen on the desktop's mode, or back to the window as it was.
    void switchFullScreen();
    bool fullScreen() const;
    // The window's place; nothing while it is full screen, where it has no place of its own.
    std::optional<WindowPlace> place() const;
    // Moves and sizes the window to a stored place, and keeps it through the game's first resize; a
    // place that no longer fits a display whole, or fills one, leaves the window where it is.
    void moveTo(const WindowPlace& place);
    // The pixels drawn so far in this frame; call before present().
    RgbaImage readPixels() const;
    // Shows the frame that was drawn.
    void present();

private:
    // SDL's video stays up from before the window opens until after it closes.
    struct Video {
        Video();
        ~Video();
    };

    // The display that holds the window.
    DisplayArea displayArea() const;
    Borders borders() const;
    void enterFullScreen();
    // Back to the window; `restore` puts back the place it had, which a size about to be set need not.
    void leaveFullScreen(bool restore);

    Video video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::optional<WindowPlace> storedPlace_;
    // Where the window was before it was made to cover the display itself, for an X server without a
    // window manager that does it; nothing otherwise.
    std::optional<WindowPlace> coveredFrom_;
};

}  // namespace keyfall::sdl
