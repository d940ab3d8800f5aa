/*
 * Looks at an X display through a connection separate from the game's, to find windows by title,
 * copy the screen's pixels and detect a window manager. Windows are found by walking the tree down
 * from the root, and their places are given in root coordinates. Errors from requests are
 * swallowed by a handler, so the code relies on the return values of the Xlib calls to notice a
 * window that has vanished.
 */
#include "tests/sdl/x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace keyfall::testing {

// Defined here so that the header needs only its name and does not pull the Xlib headers, with
// their many macros, into the tests.
struct XDesktop::Connection {
    Display* display;
};

namespace {

// Other clients' windows come and go between two requests (the game's own while it switches full screen);
// a request on one that has gone fails and the search goes on, instead of Xlib ending the test.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Compares the whole WM_NAME, not a part of it. A window without one counts as not titled, and the
// name Xlib allocated is freed after the comparison.
bool titled(Display* display, ::Window window, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// Searches the window's children, and theirs, for a shown window of that title.
std::optional<::Window> find(Display* display, ::Window parent, const std::string& title, int depth) {
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Fails when the parent has gone since it was listed, and the search then treats it as having
    // no match.
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return std::nullopt;
    std::optional<::Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // A child that is not viewable is skipped with its whole subtree, as no window below an
        // unmapped one can be viewable.
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        if (titled(display, children[i], title)) {
            found = children[i];
        } else if (depth > 0) {
            // The depth counts the levels still allowed below this child. Starting with 2 at the
            // root, titles are checked on three levels: the root's children, theirs, and theirs
            // again.
            found = find(display, children[i], title, depth - 1);
        }
    }
    // Xlib leaves the list null when there are no children.
    if (children) XFree(children);
    return found;
}

}  // namespace

XDesktop::XDesktop(const std::string& displayName) : connection_(new Connection{XOpenDisplay(displayName.c_str())}) {
    // Xlib has one error handler for the whole process, so this applies to other connections as
    // well and stays in force after this object is gone.
    XSetErrorHandler(ignoreError);
    if (connection_->display == nullptr) {
        // The destructor does not run when a constructor throws, so the allocation must be
        // released here.
        delete connection_;
        throw std::runtime_error("cannot connect to the X display " + displayName);
    }
}

XDesktop::~XDesktop() {
    XCloseDisplay(connection_->display);
    delete connection_;
}

std::optional<ScreenRect> XDesktop::window(const std::string& title) const {
    Display* display = connection_->display;
    const ::Window root = DefaultRootWindow(display);
    // A window manager puts the game's window inside a frame of its own.
    const std::optional<::Window> found = find(display, root, title, 2);
    if (!found) return std::nullopt;
    XWindowAttributes attributes;
    // The window may have closed since find saw it; that is answered like a window not found.
    if (XGetWindowAttributes(display, *found, &attributes) == 0) return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // The attributes give x and y relative to the parent, which may be a window manager's frame.
    // Translating the window's own corner 0,0 to the root gives its place on the screen.
    XTranslateCoordinates(display, *found, root, 0, 0, &x, &y, &child);
    return ScreenRect{x, y, attributes.width, attributes.height};
}

sdl::RgbaImage XDesktop::picture() const {
    Display* display = connection_->display;
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("cannot read the screen");
    sdl::RgbaImage picture{attributes.width, attributes.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(attributes.width) * static_cast<std::size_t>(attributes.height) *
                           4);
    // Each mask's lowest bit gives the channel's place; the screen is 24 bits deep, 8 bits a channel.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // For a mask of 0xff0000 the loop shifts sixteen times, so a pixel of 0x336699 gives 0x33.
        // The test for zero keeps an empty mask from looping for ever.
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<std::uint8_t>((pixel >> shift) & 0xff);
    };
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back(channel(pixel, image->red_mask));
            picture.pixels.push_back(channel(pixel, image->green_mask));
            picture.pixels.push_back(channel(pixel, image->blue_mask));
            // The screen has no alpha of its own, so each pixel is made opaque to fill the fourth
            // byte of RGBA.
            picture.pixels.push_back(255);
        }
    }
    // Frees the pixel data together with the image structure, so picture must be filled before
    // this.
    XDestroyImage(image);
    return picture;
}

bool XDesktop::hasWindowManager() const {
    Display* display = connection_->display;
    // True asks only for an atom that already exists; None means no client has ever named it on
    // this display, so no window manager can have set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Success alone is not enough, since a missing property or one of another type also returns it
    // with a count of zero.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
}

}  // namespace keyfall::testing
