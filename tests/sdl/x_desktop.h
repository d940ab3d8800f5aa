#pragma once

#include <optional>
#include <string>

#include "platform/sdl/drawing/rgba_image.h"

namespace keyfall::testing {

// A window's place on the X screen, in pixels from the screen's upper-left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// An X display seen from outside the game, as a player's eye and a screen grabber see it.
class XDesktop {
public:
    // Connects to the display (":99"); throws when it cannot.
    explicit XDesktop(const std::string& displayName);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // The shown top-level window of that title and where it is, whether a window manager framed it or not.
    std::optional<ScreenRect> window(const std::string& title) const;
    // What the screen shows now, all of it.
    sdl::RgbaImage picture() const;
    // Whether a window manager that follows the desktop conventions runs on the display.
    bool hasWindowManager() const;

private:
    struct Connection;
    Connection* connection_;
};

}  // namespace keyfall::testing
