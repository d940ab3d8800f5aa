#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/drawing/draw_list.h"
#include "platform/sdl/drawing/image_textures.h"
#include "platform/sdl/drawing/lru_cache.h"
#include "platform/sdl/drawing/tessellation.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text/text_textures.h"
#include "platform/sdl/window/screen_coordinates.h"

namespace keyfall::sdl {

// Draws the engine's draw lists with an SDL renderer, every shape as triangles.
class DrawListRenderer {
public:
    // Uses the renderer (which must outlive this) and the images and fonts of the asset folder.
    DrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetFolder);

    // Clears the whole target to the list's background and draws the list's commands in their order
    // inside `column`, a rectangle of the target in its own coordinates (origin upper-left).
    void draw(const engine::DrawList& list, PixelRect column);

private:
    // A thin darker line just outside each side of a column narrower than the target, so that the
    // column's own edges show against bars of the same colour.
    void drawColumnEdges(engine::Color background, PixelRect column);
    // Whether the target shows more than the column.
    bool hasBars(PixelRect column) const;
    void drawText(const engine::DrawCommand& command, int screenHeight);
    // The caret of an edited line, after the part of `shown` before it; `shownWidth` is the line's width.
    void drawCaret(const engine::DrawCommand& command, const std::string& shown, int pixelSize, float shownWidth,
                   int screenHeight);
    void drawMesh(const Mesh& mesh, engine::Color color, SDL_Texture* texture, int screenHeight);
    // The command's shape on its box; the shapes are kept, since a screen draws the same ones frame after
    // frame in new places.
    const Mesh& shapeOn(const engine::DrawCommand& command);

    SDL_Renderer* renderer_;
    ImageTextures images_;
    TextTextures texts_;
    std::vector<SDL_Vertex> vertices_;
    LruCache<ShapeKey, Mesh> shapes_{512};
    Mesh placed_;
};

}  // namespace keyfall::sdl
