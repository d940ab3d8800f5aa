/*
 * Renders and measures text with SDL_ttf from two font files held in memory. The constructor reads
 * both files; render and lineWidth then take an opened font from a cache keyed by pixel size and
 * weight, which opens it on a miss. An opened font goes on reading from those bytes, so they must
 * outlive the cache: the order of the members sees to that, as the fonts are destroyed first and
 * the library last.
 */
#include "platform/sdl/text/text_rasterizer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace keyfall::sdl {

namespace {

Bytes readFont(const std::filesystem::path& assetFolder, const std::string& name) {
    // Opened at its end, so that tellg gives the file's size before the read goes back to 0.
    std::ifstream in(assetFolder / name, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("font " + name + " not found in " + assetFolder.string());
    Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read the font " + name + " in " + assetFolder.string());
    }
    return bytes;
}

int wrappedAlign(engine::HorizontalAlign align) {
    switch (align) {
        case engine::HorizontalAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::HorizontalAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case engine::HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextRasterizer::Library::Library() {
    if (TTF_Init() != 0) throw sdlError("cannot start SDL_ttf");
}

TextRasterizer::Library::~Library() { TTF_Quit(); }

TextRasterizer::TextRasterizer(const std::filesystem::path& assetFolder)
    : regular_(readFont(assetFolder, "fonts/DejaVuSans.ttf")),
      bold_(readFont(assetFolder, "fonts/DejaVuSans-Bold.ttf")) {}

TextRasterizer::~TextRasterizer() = default;

TTF_Font* TextRasterizer::font(int pixelSize, bool bold) {
    return fonts_
        .get({pixelSize, bold},
             [&] {
                 const Bytes& file = bold ? bold_ : regular_;
                 // The 1 hands the stream over to SDL_ttf, which closes it with the font; the
                 // bytes under it stay ours.
                 FontPtr font(
                     TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, pixelSize));
                 if (!font) throw sdlError("cannot open a font of " + std::to_string(pixelSize) + " pixels");
                 return font;
             })
        .get();
}

SurfacePtr TextRasterizer::render(const TextBlock& block) {
    TTF_Font* face = font(std::max(1, block.pixelSize), block.bold);
    // The alignment is a setting of the font, which blocks of other alignments share through the
    // cache, so it is set before each render.
    TTF_SetFontWrappedAlign(face, wrappedAlign(block.align));
    SDL_Color white{255, 255, 255, 255};
    // A negative wrap width becomes 0 first, as the cast to unsigned would make it a huge one.
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(face, block.text.c_str(), white,
                                                      static_cast<Uint32>(std::max(0, block.wrapWidth))));
    if (!surface) throw sdlError("cannot render the text \"" + block.text + "\"");
    return surface;
}

int TextRasterizer::lineWidth(const std::string& line, int pixelSize, bool bold) {
    int width = 0;
    if (TTF_SizeUTF8(font(std::max(1, pixelSize), bold), line.c_str(), &width, nullptr) != 0) {
        throw sdlError("cannot measure the text \"" + line + "\"");
    }
    return width;
}

}  // namespace keyfall::sdl
