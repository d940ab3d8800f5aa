/*
 * Lays out a still picture in world units taken from the camera. The height is fixed at 10 and the
 * width follows from the aspect, so tiles and lines are placed by lane rather than by fixed x
 * positions. All of it is worked out once, from the aspect at the time of the call.
 */
#include "app/demo_scene.h"

#include "platform/engine/sprite_renderer.h"

namespace keyfall::app {

namespace {

using engine::Color;
using engine::Shape;
using engine::SpriteRenderer;
using engine::Vec2;

constexpr Color laneLine{0.78f, 0.78f, 0.78f, 1};
constexpr Color startBlue{0.18f, 0.52f, 0.96f, 1};
constexpr Color ringRed{0.9f, 0.16f, 0.16f, 1};
// The lane lines stop below the title so that the name stands on white.
constexpr float lineTop = 3.6f;

// Returns the renderer so that callers can set what only some sprites need, such as a corner
// radius, a ring width or a sorting order.
SpriteRenderer& sprite(engine::Scene& scene, const char* name, Vec2 position, Vec2 size, Shape shape, Color color,
                       float rotation = 0) {
    engine::Object& object = scene.createObject(name);
    object.transform().localPosition = {position.x, position.y, 0};
    object.transform().localRotation = rotation;
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.color = color;
    return renderer;
}

}  // namespace

void buildDemoScene(engine::Engine& engine) {
    engine::Camera& camera = engine.camera();
    camera.orthographicSize = 5;
    float height = camera.orthographicSize * 2;
    // With an aspect of 0.6 the field is 6 wide and a lane 1.5.
    float lane = height * camera.aspect() / 4;
    float bottom = -camera.orthographicSize;
    // A tile is one lane wide and a quarter of the screen high.
    Vec2 tile{lane, height / 4};
    // Centres lie evenly about x = 0: with lanes 1.5 wide they are -2.25, -0.75, 0.75 and 2.25.
    auto laneCentre = [&](int index) { return (static_cast<float>(index) - 1.5f) * lane; };

    engine::Scene& scene = engine.scene();
    for (int divider = 1; divider < 4; ++divider) {
        float lineHeight = lineTop - bottom;
        // Half a lane left of a lane's centre is its left edge. The line runs from -5 to 3.6, so
        // it is 8.6 high with its middle at -0.7.
        sprite(scene, "LaneLine", {laneCentre(divider) - lane / 2, bottom + lineHeight / 2}, {0.03f, lineHeight},
               Shape::Rect, laneLine)
            .sortingOrder = -1;
    }
    sprite(scene, "Tile", {laneCentre(0), 1.5f}, tile, Shape::Rect, engine::colors::black);
    sprite(scene, "Tile", {laneCentre(2), -1.0f}, tile, Shape::Rect, engine::colors::black);
    sprite(scene, "Tile", {laneCentre(3), 2.2f}, tile, Shape::Rect, engine::colors::black, 12);
    sprite(scene, "StartTile", {laneCentre(1), -3.5f}, tile, Shape::RoundedRect, startBlue).cornerRadius = 0.25f;
    sprite(scene, "Ring", {laneCentre(3), -2.4f}, {1.4f, 1.4f}, Shape::Ellipse, ringRed).ringWidth = 0.14f;

    engine::Object& title = scene.createObject("Title");
    // The box is 1 high and so spans 3.8 to 4.8, between the lines' top at 3.6 and the screen's
    // edge at 5.
    title.transform().localPosition = {0, 4.3f, 0};
    auto& text = title.addComponent<engine::TextMesh>();
    text.text = "Keyfall";
    text.fontSize = 0.7f;
    text.boxSize = {3.2f, 1};
    text.bold = true;
}

}  // namespace keyfall::app
