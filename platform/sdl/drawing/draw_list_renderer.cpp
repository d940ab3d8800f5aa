/*
 * Paints a list of drawing commands onto an SDL render target. draw() clears the target, marks the
 * column's sides, moves the viewport onto the column, then turns the commands into triangle meshes
 * or text in list order. The renderer's viewport, clip rect and draw colour are shared state, so
 * the order of these calls matters. Shape meshes pass through the reused placed_ and vertices_,
 * which later commands overwrite. List coordinates run upward and SDL's downward, so positions are
 * flipped against the column's height just before drawing.
 */
#include "platform/sdl/drawing/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/drawing/hidden_commands.h"
#include "platform/sdl/window/screen_coordinates.h"

namespace keyfall::sdl {

namespace {

// Pixels of the edge on each side of a column narrower than the target.
constexpr int columnEdgeWidth = 2;
// How much darker than the background the edge is: grey beside white lanes, a deeper navy beside the menu.
constexpr float columnEdgeShade = 0.85f;

// Clamping comes before the cast so that a value such as 1.2 becomes 255 instead of wrapping
// around; 0.5 gives 127.5, rounded to 128.
Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color toSdl(engine::Color color) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetFolder)
    : renderer_(renderer), images_(renderer, assetFolder), texts_(renderer, assetFolder) {
    // SDL draws untextured geometry and filled rects with the renderer's blend mode; without
    // blending, translucent shapes would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::draw(const engine::DrawList& list, PixelRect column) {
    // The whole target, bars and all, takes the screen's colour; the list is drawn in the column, whose
    // corner is the origin of the viewport and of the clip rects.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // What lies under a rectangle covering the column is never seen. Without bars beside the column, that
    // rectangle's colour is the clear's, and the screen is shaded once less.
    const std::optional<std::size_t> cover =
        lastCoveringCommand(list, static_cast<float>(column.width), static_cast<float>(column.height));
    std::size_t first = cover.value_or(0);
    engine::Color clearColor = list.background;
    // With the cover at index 3 and no bars, the clear takes its colour and drawing starts at 4.
    // With bars, the clear keeps the background and drawing starts at 3, so the cover's colour
    // stays inside the column.
    if (cover && !hasBars(column)) clearColor = list.commands[first++].color;
    SDL_Color clear = toSdl(clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    // Must come before the column's viewport is set: the edges lie outside it and would be cut
    // off.
    drawColumnEdges(list.background, column);
    const SDL_Rect viewport{column.x, column.y, column.width, column.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    const int height = column.height;

    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const engine::DrawCommand& command = list.commands[i];
        if (command.clip) {
            PixelRect clip = toWindowRect(*command.clip, height);
            // The previous command's clip may stay set here, as the next command drawn sets or
            // clears its own.
            if (clip.width == 0 || clip.height == 0) continue;
            SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
            SDL_RenderSetClipRect(renderer_, &rect);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        switch (command.shape) {
            case engine::Shape::Text: drawText(command, height); break;
            case engine::Shape::Image:
                drawMesh(shapeOn(command), command.color, images_.get(command.image), height);
                break;
            case engine::Shape::Rect:
            case engine::Shape::RoundedRect:
            case engine::Shape::Ellipse:
            case engine::Shape::Star:
            case engine::Shape::Crown:
            case engine::Shape::Diamond:
            case engine::Shape::Note:
            case engine::Shape::Play:
            case engine::Shape::Pause:
            case engine::Shape::Spinner:
            case engine::Shape::Home:
            case engine::Shape::Music:
            case engine::Shape::Search:
            case engine::Shape::Gear:
            case engine::Shape::Back:
            case engine::Shape::Close:
            case engine::Shape::Mail:
            case engine::Shape::Keyboard:
            case engine::Shape::Stopwatch: drawMesh(shapeOn(command), command.color, nullptr, height); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A read of the pixels takes the viewport's, and must see the bars too.
    SDL_RenderSetViewport(renderer_, nullptr);
}

const Mesh& DrawListRenderer::shapeOn(const engine::DrawCommand& command) {
    // The same key finds the kept mesh and builds a new one, so whatever alters the mesh must be
    // part of the key. The returned placed_ holds until the next call.
    const ShapeKey key = shapeKeyOf(command);
    placeOnBox(shapes_.get(key, [&] { return shapeMesh(key); }), command, placed_);
    return placed_;
}

bool DrawListRenderer::hasBars(PixelRect column) const {
    int targetWidth = 0;
    int targetHeight = 0;
    // On failure the answer is yes: draw() then paints the covering rectangle itself, which is
    // right with or without bars.
    if (SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight) != 0) return true;
    return column.width < targetWidth || column.height < targetHeight;
}

void DrawListRenderer::drawColumnEdges(engine::Color background, PixelRect column) {
    int targetWidth = 0;
    int targetHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight) != 0) return;
    if (column.width >= targetWidth) return;
    const engine::Color shade{background.r * columnEdgeShade, background.g * columnEdgeShade,
                              background.b * columnEdgeShade, background.a};
    const SDL_Color edge = toSdl(shade);
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
    // A column at x 100 and 400 wide gets its edges on pixels 98 to 99 and 500 to 501.
    const SDL_Rect edges[] = {{column.x - columnEdgeWidth, column.y, columnEdgeWidth, column.height},
                              {column.x + column.width, column.y, columnEdgeWidth, column.height}};
    SDL_RenderFillRects(renderer_, edges, 2);
}

void DrawListRenderer::drawText(const engine::DrawCommand& command, int screenHeight) {
    int pixelSize = static_cast<int>(std::lround(command.fontSize));
    // An empty line still goes on when it has a caret, so that an empty field shows one.
    if ((command.text.empty() && !command.caret) || pixelSize <= 0) return;
    int boxWidth = static_cast<int>(std::lround(command.width()));
    TextBlock block{command.text, pixelSize, command.bold, command.wrap ? boxWidth : 0, command.horizontalAlign};
    // Fitting applies to unwrapped lines with a minimum size. It may change both text and size,
    // and the caret has to be measured with the same pair, so both go into the block.
    if (!command.wrap && command.minFontSize > 0 && !command.text.empty()) {
        const FittedText& fitted = texts_.fit(
            {command.text, pixelSize, static_cast<int>(std::lround(command.minFontSize)), command.bold, boxWidth});
        block.text = fitted.text;
        block.pixelSize = fitted.pixelSize;
    }
    // Stays 0 for empty text, which starts a centred caret in the middle of the box.
    float shownWidth = 0;
    if (!block.text.empty()) {
        const TextTextures::Entry& entry = texts_.get(block);
        drawMesh(textQuad(command, entry.size), command.color, entry.texture.get(), screenHeight);
        shownWidth = entry.size.x;
    }
    if (command.caret && !command.wrap) drawCaret(command, block.text, block.pixelSize, shownWidth, screenHeight);
}

// The command must have a caret. It is a byte offset into UTF-8 text, moved back off continuation
// bytes so that the measured part never ends inside a character.
void DrawListRenderer::drawCaret(const engine::DrawCommand& command, const std::string& shown, int pixelSize,
                                 float shownWidth, int screenHeight) {
    // A line cut short with "…" keeps its caret at the cut when the caret lies beyond it.
    std::size_t at = std::min(*command.caret, shown.size());
    // The ellipsis takes three bytes in UTF-8: with "abc…" shown, a caret at 5 moves to 3. The
    // size test keeps the unsigned subtraction from wrapping.
    if (shown != command.text && shown.size() >= 3) at = std::min(at, shown.size() - 3);
    while (at > 0 && (static_cast<unsigned char>(shown[at]) & 0xC0) == 0x80) --at;
    const float before =
        at > 0 ? static_cast<float>(texts_.lineWidth(shown.substr(0, at), pixelSize, command.bold)) : 0;
    float left = command.corners[0].x;
    float bottom = command.corners[0].y;
    for (const engine::Vec2& corner : command.corners) {
        left = std::min(left, corner.x);
        bottom = std::min(bottom, corner.y);
    }
    float start = 0;
    switch (command.horizontalAlign) {
        case engine::HorizontalAlign::Left: start = 0; break;
        case engine::HorizontalAlign::Center: start = (command.width() - shownWidth) * 0.5f; break;
        case engine::HorizontalAlign::Right: start = command.width() - shownWidth; break;
    }
    const float width = std::max(2.0f, std::round(static_cast<float>(pixelSize) / 16));
    const float height = static_cast<float>(pixelSize) * 1.1f;
    const float middle = bottom + command.height() * 0.5f;
    // SDL wants the top edge, measured downward: size 20 gives a height of 22, and a middle at 100
    // in a column 600 high puts the top at 600 - 111 = 489.
    const SDL_FRect caret{std::round(left + start + before), static_cast<float>(screenHeight) - (middle + height / 2),
                          width, height};
    const SDL_Color tint = toSdl(command.color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    if (SDL_RenderFillRectF(renderer_, &caret) != 0) throw sdlError("cannot draw");
}

void DrawListRenderer::drawMesh(const Mesh& mesh, engine::Color color, SDL_Texture* texture, int screenHeight) {
    if (mesh.indices.empty()) return;
    SDL_Color tint = toSdl(color);
    vertices_.clear();
    // Points and uvs run in parallel, so even an untextured mesh needs a uv for each point.
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        engine::Vec2 p = flipY(mesh.points[i], screenHeight);
        vertices_.push_back({{p.x, p.y}, tint, {mesh.uvs[i].x, mesh.uvs[i].y}});
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size())) != 0) {
        throw sdlError("cannot draw");
    }
}

}  // namespace keyfall::sdl
