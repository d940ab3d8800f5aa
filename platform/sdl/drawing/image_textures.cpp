/*
 * Looks the path up in a map first and, on a miss, loads the BMP into a surface, turns that into a
 * texture and stores it. The map keeps ownership: callers get a bare pointer and must not free it.
 * A failed load throws before anything is stored, so a later call for the same path tries again.
 */
#include "platform/sdl/drawing/image_textures.h"

#include <utility>

namespace keyfall::sdl {

ImageTextures::ImageTextures(SDL_Renderer* renderer, std::filesystem::path assetFolder)
    : renderer_(renderer), assetFolder_(std::move(assetFolder)) {}

SDL_Texture* ImageTextures::get(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    std::filesystem::path file = assetFolder_ / path;
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("image " + path + " not found in " + assetFolder_.string());
    }
    SurfacePtr surface(SDL_LoadBMP(file.c_str()));
    if (!surface) throw sdlError("cannot load the image " + path);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) throw sdlError("cannot make a texture of the image " + path);
    // Blending even for opaque images, so that a tint's alpha fades them.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return textures_.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace keyfall::sdl
