#pragma once

#include <filesystem>

namespace keyfall::sdl {

// The platform's per-user folder for an application's data, as SDL names it, without a trailing
// separator; created if missing, except where an XDG_DATA_HOME that must be ignored leaves it under
// HOME. Works before SDL_Init. Throws std::runtime_error with SDL's reason.
std::filesystem::path userDataFolder(const char* organisation, const char* application);

}  // namespace keyfall::sdl
