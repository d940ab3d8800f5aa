#pragma once

#include <filesystem>

namespace keyfall::sdl {

// The platform's per-user folder for an application's data, as SDL names it, created if missing and
// without a trailing separator. Works before SDL_Init. Throws std::runtime_error with SDL's reason.
std::filesystem::path userDataFolder(const char* organisation, const char* application);

}  // namespace keyfall::sdl
