#pragma once

namespace keyfall::system {

// The display the game shows on and the game's window on it.
class Screen {
public:
    virtual ~Screen() = default;
    // The height in pixels of the display that holds the game's window.
    virtual int displayHeight() const = 0;
    // Gives the window a size in pixels, or lets it fill the display.
    virtual void setResolution(int width, int height, bool fullScreen) = 0;
};

}  // namespace keyfall::system
