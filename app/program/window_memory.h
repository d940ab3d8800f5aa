#pragma once

namespace keyfall::sdl {
class SdlApp;
}

namespace keyfall::app {

// Puts the game's window where the player last left it, if that is still on a display.
void restoreWindowPlace(sdl::SdlApp& window);
// Keeps the window's place for the next start; a full-screen window keeps the place from before.
void rememberWindowPlace(const sdl::SdlApp& window);

}  // namespace keyfall::app
