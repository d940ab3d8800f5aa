#pragma once

#include <SDL.h>

#include <map>

namespace keyfall::sdl {

// The gamepads that are plugged in, each opened as SDL's game controller as it arrives (those there at
// the start arrive first) and closed as it goes, so that their buttons come as controller events.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens or closes a gamepad the event says was added or removed; answers whether it was such an event.
    bool notice(const SDL_Event& event);
    int count() const { return static_cast<int>(open_.size()); }

private:
    bool ready_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace keyfall::sdl
