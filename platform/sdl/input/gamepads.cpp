/*
 * Keeps a map of open controllers, keyed by instance id, in step with SDL's added and removed
 * events.
 */
#include "platform/sdl/input/gamepads.h"

namespace keyfall::sdl {

Gamepads::Gamepads() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Gamepads::~Gamepads() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    // SDL counts subsystem starts, so only a start that succeeded is matched by a quit.
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::notice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // The event names a device index; what it opens is known from then on by its instance id.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) return true;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (open_.contains(id)) {
            // SDL counts opens of one device: this gives back the extra one, and the stored
            // pointer stays valid.
            SDL_GameControllerClose(controller);
        } else {
            open_[id] = controller;
        }
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal `which` is already the instance id, not a device index.
        auto it = open_.find(event.cdevice.which);
        if (it != open_.end()) {
            SDL_GameControllerClose(it->second);
            open_.erase(it);
        }
        return true;
    }
    return false;
}

}  // namespace keyfall::sdl
