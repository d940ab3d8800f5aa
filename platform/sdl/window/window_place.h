#pragma once

#include <optional>
#include <span>

namespace keyfall::sdl {

// Where a window stands on the desktop and how big it is, in the desktop's units.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A display: all of it, and the part a window may take (less panels and docks).
struct DisplayArea {
    WindowPlace whole;
    WindowPlace usable;
};

// What the window manager draws around a window; all zero without one.
struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The window for a game that asks for `width` by `height`: shrunk at its aspect until it and its
// borders fit the display's usable area, and centred there.
WindowPlace centredPlace(const DisplayArea& display, const Borders& borders, int width, int height);

// Whether a window of this size fills a whole display, as a full-screen one does.
bool hasFullScreenSize(std::span<const DisplayArea> displays, const WindowPlace& place);

// A stored place, when the whole window and its borders fit one display's usable area now and it is not
// a full-screen size; nothing otherwise.
std::optional<WindowPlace> storedPlaceToTake(std::span<const DisplayArea> displays, const Borders& borders,
                                             const WindowPlace& stored);

}  // namespace keyfall::sdl
