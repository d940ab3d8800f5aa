#pragma once

#include <filesystem>

#include "platform/engine/math.h"
#include "platform/sdl/drawing/lru_cache.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text/text_fit.h"
#include "platform/sdl/text/text_rasterizer.h"

namespace keyfall::sdl {

// Rendered texts as white textures that the renderer tints, the most recently drawn kept up to a few
// screens' worth of pixels: a run's score makes a new text with every hit.
class TextTextures {
public:
    struct Entry {
        TexturePtr texture;
        engine::Vec2 size;  // pixels
    };
    // What a texture holds, in bytes; the smallest count as a few kilobytes, for what a texture costs
    // besides its pixels.
    struct TextureBytes {
        std::size_t operator()(const Entry& entry) const;
    };
    static constexpr std::size_t capacityBytes = 8u << 20;

    // Reads the fonts of the asset folder; a missing one is an error.
    TextTextures(SDL_Renderer* renderer, const std::filesystem::path& assetFolder);

    // The texture of a block of text, rendered the first time it is asked for.
    const Entry& get(const TextBlock& block);
    // The size and text at which a line fits its width, worked out the first time it is asked for.
    const FittedText& fit(const FitRequest& request);
    // The width in pixels of one line of text.
    int lineWidth(const std::string& line, int pixelSize, bool bold) {
        return rasterizer_.lineWidth(line, pixelSize, bold);
    }

private:
    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    LruCache<TextBlock, Entry, TextureBytes> textures_{capacityBytes};
    LruCache<FitRequest, FittedText> fits_{256};
};

}  // namespace keyfall::sdl
