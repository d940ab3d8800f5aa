/*
 * Puts text on the clipboard and opens addresses through SDL, and turns a failed SDL call into a
 * SystemError that carries SDL's own reason.
 */
#include "platform/sdl/system/sdl_system.h"

#include <SDL.h>

#include <string>

#include "platform/system/system_error.h"

namespace keyfall::sdl {

SdlClipboard::SdlClipboard() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw system::SystemError(std::string("SDL: ") + SDL_GetError());
}

// SDL counts the starts of a subsystem, so this gives back only the constructor's one.
SdlClipboard::~SdlClipboard() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        throw system::SystemError(std::string("clipboard: ") + SDL_GetError());
    }
}

void SdlUrlOpener::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) throw system::SystemError("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace keyfall::sdl
