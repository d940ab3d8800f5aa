/*
 * Asks SDL for the application's writable folder and throws SDL's message when it gives none.
 */
#include "platform/sdl/user_data_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace keyfall::sdl {

std::filesystem::path userDataFolder(const char* organisation, const char* application) {
    std::unique_ptr<char, decltype(&SDL_free)> found(SDL_GetPrefPath(organisation, application), &SDL_free);
    if (!found) throw std::runtime_error(SDL_GetError());
    std::filesystem::path folder(found.get());
    // SDL ends the path with a separator, which makes the file name empty; parent_path drops it,
    // turning "a/b/" into "a/b".
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace keyfall::sdl
