#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/bytes.h"
#include "platform/engine/drawing/draw_list.h"
#include "platform/sdl/drawing/lru_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace keyfall::sdl {

// Text as it is rendered: what, how big, how heavy, and how its lines break and line up.
struct TextBlock {
    std::string text;
    int pixelSize = 0;  // the font's em size
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 breaks lines at newlines only
    engine::HorizontalAlign align = engine::HorizontalAlign::Center;

    friend auto operator<=>(const TextBlock&, const TextBlock&) = default;
};

// Renders text with the asset folder's DejaVu Sans into surfaces; needs no window.
class TextRasterizer {
public:
    // Reads both fonts; a missing one is an error that names it and the folder.
    explicit TextRasterizer(const std::filesystem::path& assetFolder);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The text in white on a clear surface, its lines lined up by the block's alignment.
    SurfacePtr render(const TextBlock& block);
    // The width in pixels of one line of the text.
    int lineWidth(const std::string& line, int pixelSize, bool bold);

private:
    // SDL_ttf stays open from before the first font opens until after the last one closes.
    struct Library {
        Library();
        ~Library();
    };
    TTF_Font* font(int pixelSize, bool bold);

    Library library_;
    Bytes regular_;
    Bytes bold_;
    LruCache<std::pair<int, bool>, FontPtr> fonts_{16};
};

}  // namespace keyfall::sdl
