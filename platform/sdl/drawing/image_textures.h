#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace keyfall::sdl {

// Images of the asset folder as textures, each loaded from its BMP file once.
class ImageTextures {
public:
    ImageTextures(SDL_Renderer* renderer, std::filesystem::path assetFolder);

    // The texture of an image by its path under the asset folder; a missing or unreadable file is an error.
    SDL_Texture* get(const std::string& path);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path assetFolder_;
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace keyfall::sdl
