#include "platform/sdl/system/user_data_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace keyfall::sdl {

std::filesystem::path userDataFolder(const char* organisation, const char* application) {
    // The base-directory rules ignore an empty or relative XDG_DATA_HOME; SDL would take the first for
    // "/" and the second for the working folder.
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] != '/') {
        const char* home = SDL_getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            throw std::runtime_error("XDG_DATA_HOME is not an absolute folder and HOME is not one either");
        }
        return std::filesystem::path(home) / ".local" / "share" / organisation / application;
    }
    std::unique_ptr<char, decltype(&SDL_free)> found(SDL_GetPrefPath(organisation, application), &SDL_free);
    if (!found) throw std::runtime_error(SDL_GetError());
    std::filesystem::path folder(found.get());
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace keyfall::sdl
