/*
 * Keeps rendered texts and fitted lines in two caches, so that neither is worked out again while
 * it stays there. A miss in get renders a surface and makes a texture of it; a miss in fit runs
 * fitText, which measures with the same rasterizer that renders.
 */
#include "platform/sdl/text/text_textures.h"

#include <algorithm>

namespace keyfall::sdl {

// At four bytes a pixel, a text of 200 by 40 counts as 32000, while one of 10 by 20 has only 800
// and counts as 4096.
std::size_t TextTextures::TextureBytes::operator()(const Entry& entry) const {
    constexpr std::size_t least = 4096;
    return std::max(least, static_cast<std::size_t>(entry.size.x) * static_cast<std::size_t>(entry.size.y) * 4);
}

TextTextures::TextTextures(SDL_Renderer* renderer, const std::filesystem::path& assetFolder)
    : renderer_(renderer), rasterizer_(assetFolder) {}

const TextTextures::Entry& TextTextures::get(const TextBlock& block) {
    return textures_.get(block, [&] {
        SurfacePtr surface = rasterizer_.render(block);
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) throw sdlError("cannot make a texture of the text \"" + block.text + "\"");
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return Entry{std::move(texture), {static_cast<float>(surface->w), static_cast<float>(surface->h)}};
    });
}

const FittedText& TextTextures::fit(const FitRequest& request) {
    return fits_.get(request, [&] {
        return fitText(request, [&](const std::string& line, int pixelSize) {
            return rasterizer_.lineWidth(line, pixelSize, request.bold);
        });
    });
}

}  // namespace keyfall::sdl
