#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

std::filesystem::path platformFolder() {
    // SDL_GetPrefPath creates the folder itself and works without SDL_Init.
    std::unique_ptr<char, decltype(&SDL_free)> found(SDL_GetPrefPath("Keyfall", "Keyfall"), &SDL_free);
    if (!found) throw StorageError(std::string("cannot find the data folder: ") + SDL_GetError());
    std::filesystem::path folder(found.get());
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> override) {
    std::filesystem::path folder = override ? std::move(*override) : platformFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StorageError("cannot create the data folder " + folder.string() + ": " + error.message());
    if (!std::filesystem::is_directory(folder, error)) {
        throw StorageError("the data folder " + folder.string() + " is not a folder");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StorageError("the data folder " + folder.string() + " is not writable: " +
                           std::generic_category().message(errno));
    }
    return folder;
}

}  // namespace keyfall::storage
