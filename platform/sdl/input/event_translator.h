#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/engine/input/input_event.h"
#include "platform/sdl/window/screen_coordinates.h"

namespace keyfall::sdl {

// F11 or Alt+Return, first press only: the window's own key to switch full screen, kept from the game.
bool switchesFullScreen(const SDL_Event& event);

// Turns SDL events into the engine's input events. The left mouse button and real fingers share
// one set of small finger ids, each taking the lowest free one, so the mouse or the first finger
// down is finger 0. Pause and resume are reported once for each change of state.
class EventTranslator {
public:
    // The engine event that an SDL event stands for, if any, in a window of the given pixel size.
    // Positions are measured from the lower-left corner of the column the game is drawn in (see
    // pillarboxColumn); a press, a hover or a wheel in the bars beside it is nothing, while a pointer
    // pressed in the column is followed out of it until it is lifted. A mouse that hovered the column
    // and then goes into a bar or out of the window is a pointer leaving.
    std::optional<engine::InputEvent> translate(const SDL_Event& event, int windowWidth, int windowHeight);

private:
    std::optional<engine::InputEvent> mouseButton(const SDL_MouseButtonEvent& button, PixelRect column);
    std::optional<engine::InputEvent> touch(const SDL_TouchFingerEvent& finger, int windowWidth, int windowHeight);
    std::optional<engine::InputEvent> pause(bool paused);
    // The mouse leaves the column or the window: once after it hovered there.
    std::optional<engine::InputEvent> leaveColumn();
    // A pointer as SDL names it: its touch device and finger; the mouse is the device SDL_MOUSE_TOUCHID.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    int takeFingerId(Source source);
    std::optional<int> fingerId(Source source) const;
    bool fingerIdTaken(int id) const;

    // The engine finger ids of the pointers that are down.
    std::map<Source, int> fingerIds_;
    bool paused_ = false;
    // The free mouse moved in the column last, and has not left it or been pressed since.
    bool hoveringColumn_ = false;
};

// The engine key for an SDL key, or Key::Unknown for keys the game does not read.
engine::Key toKey(SDL_Keycode key);
// The engine key for a game controller's button, or Key::Unknown for buttons the game does not read.
engine::Key toPadKey(Uint8 button);

}  // namespace keyfall::sdl
