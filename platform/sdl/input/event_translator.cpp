/*
 * Turns each SDL event into at most one engine input event and drops the rest. Pointer places go
 * from window pixels through the pillarbox column into the engine's measure. The mouse and the
 * fingers share one table of ids: a press inside the column adds an entry, moves look it up and
 * the release removes it. The hover and pause states also last from call to call, so one
 * translator must see the events in their order.
 */
#include "platform/sdl/input/event_translator.h"

#include <algorithm>

#include "platform/sdl/window/pillarbox.h"

namespace keyfall::sdl {

namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

// Our mouse shares the table of fingers under the touch device id SDL gives touches made by the mouse;
// those touches are ignored, so the key is free.
constexpr std::pair<SDL_TouchID, SDL_FingerID> mouseSource{SDL_MOUSE_TOUCHID, 0};

Vec2 windowPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// A point of the column in the engine's measure.
Vec2 enginePoint(PixelRect column, Vec2 columnPoint) { return flipY(columnPoint, column.height); }

// Where a pointer that is down stands, in or out of the column.
Vec2 heldAt(PixelRect column, Vec2 point) { return enginePoint(column, toColumn(column, point)); }

// Where a pointer that is not down stands, when in the column.
std::optional<Vec2> freeAt(PixelRect column, Vec2 point) {
    std::optional<Vec2> inside = insideColumn(column, point);
    if (!inside) return std::nullopt;
    return enginePoint(column, *inside);
}

}  // namespace

// Repeats are refused, so holding the keys down switches once. translate() does not make this
// test: given Alt+Enter, it still returns a Return key press.
bool switchesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0);
}

// Several SDL keys may share one engine key, as both Enter keys do. A key without a counterpart
// becomes Unknown, which translate() drops.
Key toKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F1: return Key::F1;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default:
            // SDL's codes of letters and digits are their lower-case characters, as ours are.
            if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<Key>(key);
            return Key::Unknown;
    }
}

// Buttons not listed, such as the shoulder buttons, become Unknown and are dropped by translate().
Key toPadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        default: return Key::Unknown;
    }
}

// The column is worked out from the size passed with each event, so a resize counts from the next
// call. The size must be in the same units as the event's mouse coordinates.
std::optional<InputEvent> EventTranslator::translate(const SDL_Event& event, int windowWidth, int windowHeight) {
    const PixelRect column = pillarboxColumn(windowWidth, windowHeight);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return mouseButton(event.button, column);
        case SDL_MOUSEMOTION: {
            // SDL can repeat a touch as mouse events under this id. The finger events already
            // report it, so taking both would count it twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const Vec2 point = windowPoint(event.motion.x, event.motion.y);
            // An entry in the table means the button is down. The move is then reported even
            // outside the column, so a drag goes on past its edge.
            if (std::optional<int> id = fingerId(mouseSource))
                return InputEvent::pointerMove(*id, heldAt(column, point));
            // Without the button down the mouse still moves the pointer as finger 0, unless a finger holds that id.
            std::optional<Vec2> at = freeAt(column, point);
            if (!at) return leaveColumn();
            if (fingerIdTaken(0)) return std::nullopt;
            hoveringColumn_ = true;
            return InputEvent::pointerMove(0, *at);
        }
        case SDL_MOUSEWHEEL: {
            // A purely horizontal scroll has no vertical part and gives no event.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.preciseY == 0) return std::nullopt;
            std::optional<Vec2> at = freeAt(column, windowPoint(event.wheel.mouseX, event.wheel.mouseY));
            if (!at) return std::nullopt;
            // A flipped wheel reports its values with the opposite sign, so negating them gives
            // all wheels one direction: a flipped -1.5 becomes 1.5.
            float lines =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            return InputEvent::scrolled(lines, *at);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return touch(event.tfinger, windowWidth, windowHeight);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = toKey(event.key.keysym.sym);
            // Dropping repeats leaves one keyDown for a key however long it is held.
            if (key == Key::Unknown || event.key.repeat != 0) return std::nullopt;
            return event.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key);
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // A button is a key like any other, on the same path to the field.
            Key key = toPadKey(event.cbutton.button);
            if (key == Key::Unknown) return std::nullopt;
            return event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key);
        }
        case SDL_TEXTINPUT: return InputEvent::typed(event.text.text);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // Minimising a window can also take its focus; pause() lets only the first of the
                // two reports through.
                case SDL_WINDOWEVENT_MINIMIZED: return pause(true);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: return pause(false);
                case SDL_WINDOWEVENT_LEAVE: return leaveColumn();
                default: return std::nullopt;
            }
        case SDL_APP_WILLENTERBACKGROUND: return pause(true);
        case SDL_APP_DIDENTERFOREGROUND: return pause(false);
        default: return std::nullopt;
    }
}

// Serves both a mouse that moves out of the column and one that leaves the window, and reports a
// hover's end once. A press has already cleared the flag, so dragging the held mouse out sends no
// leave.
std::optional<InputEvent> EventTranslator::leaveColumn() {
    if (!hoveringColumn_) return std::nullopt;
    hoveringColumn_ = false;
    return InputEvent::pointerLeave();
}

std::optional<InputEvent> EventTranslator::mouseButton(const SDL_MouseButtonEvent& button, PixelRect column) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 point = windowPoint(button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        std::optional<Vec2> at = freeAt(column, point);
        // A press must start inside the column, and a source already in the table cannot take a
        // second id.
        if (!at || fingerId(mouseSource)) return std::nullopt;
        // A press ends the hover; the pointer hovers again once it moves free.
        hoveringColumn_ = false;
        return InputEvent::pointerDown(takeFingerId(mouseSource), *at);
    }
    std::optional<int> id = fingerId(mouseSource);
    // A press that was ignored has no entry, so its release is ignored too.
    if (!id) return std::nullopt;
    // Frees the id for the next press. The release counts wherever the mouse stands, so a pointer
    // dragged out of the column still comes up.
    fingerIds_.erase(mouseSource);
    return InputEvent::pointerUp(*id, heldAt(column, point));
}

std::optional<InputEvent> EventTranslator::touch(const SDL_TouchFingerEvent& finger, int windowWidth,
                                                 int windowHeight) {
    // SDL can make touches out of mouse events; mouseButton() and the motion case already handle
    // the mouse itself.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    const PixelRect column = pillarboxColumn(windowWidth, windowHeight);
    // Both ids are needed, as a finger id alone need not be unique across touch devices.
    Source source{finger.touchId, finger.fingerId};
    // SDL gives a finger's place as a fraction of the window.
    const Vec2 point{finger.x * static_cast<float>(windowWidth), finger.y * static_cast<float>(windowHeight)};
    if (finger.type == SDL_FINGERDOWN) {
        std::optional<Vec2> at = freeAt(column, point);
        if (!at || fingerId(source)) return std::nullopt;
        return InputEvent::pointerDown(takeFingerId(source), *at);
    }
    std::optional<int> id = fingerId(source);
    // A finger that landed outside the column stays unknown, even if it slides in later.
    if (!id) return std::nullopt;
    if (finger.type == SDL_FINGERMOTION) return InputEvent::pointerMove(*id, heldAt(column, point));
    fingerIds_.erase(source);
    return InputEvent::pointerUp(*id, heldAt(column, point));
}

// Passes on changes only: focus lost, then minimised gives one pause, and the first report of a
// return gives one resume.
std::optional<InputEvent> EventTranslator::pause(bool paused) {
    if (paused == paused_) return std::nullopt;
    paused_ = paused;
    return paused ? InputEvent::pause() : InputEvent::resume();
}

// Gives out the smallest free id: with 0 and 2 held, the next press gets 1. Callers first make
// sure the source has no entry, since its old id would be overwritten.
int EventTranslator::takeFingerId(Source source) {
    int id = 0;
    while (fingerIdTaken(id)) ++id;
    fingerIds_[source] = id;
    return id;
}

std::optional<int> EventTranslator::fingerId(Source source) const {
    auto it = fingerIds_.find(source);
    if (it == fingerIds_.end()) return std::nullopt;
    return it->second;
}

// The table is keyed by source, so finding an id means going through its values.
bool EventTranslator::fingerIdTaken(int id) const {
    return std::any_of(fingerIds_.begin(), fingerIds_.end(), [id](const auto& entry) { return entry.second == id; });
}

}  // namespace keyfall::sdl
