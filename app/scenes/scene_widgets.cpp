/*
 * Small builders that the scenes use to put together world objects, interface elements and
 * animation clips. World helpers such as sprite() add a component to an object that exists, while
 * the interface helpers create a child with a RectTransform first; text() and image() build on
 * element(), and button() on both. The parent owns what is created, and the returned references
 * let the caller adjust what the arguments do not cover. Clicks are off for plain texts and
 * images, and button() turns them on for its face alone.
 */
#include "app/scenes/scene_widgets.h"

#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::app::widgets {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Vec3;

// The position is relative to the parent, so children move along when the parent does.
engine::Object& child(engine::Object& parent, std::string name, Vec3 localPosition) {
    engine::Object& object = parent.createChild(std::move(name));
    object.transform().localPosition = localPosition;
    return object;
}

engine::SpriteRenderer& sprite(engine::Object& object, engine::Shape shape, engine::Vec2 size, engine::Color color,
                               int order) {
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
}

engine::TextMesh& worldText(engine::Object& object, std::string text, float fontSize, engine::Color color,
                            engine::Vec2 box, bool bold) {
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.text = std::move(text);
    mesh.fontSize = fontSize;
    mesh.color = color;
    mesh.boxSize = box;
    mesh.bold = bold;
    // World text shares one fixed order: above the tiles at 0 to 2 and the key caps at 19, below
    // the gold icons at 30. A caller that needs another layer changes it on the returned mesh.
    mesh.sortingOrder = 20;
    return mesh;
}

engine::Animator& animator(engine::Object& object, std::vector<AnimationClip> clips) {
    return object.addComponent<engine::Animator>(std::move(clips));
}

engine::Object& element(engine::Object& parent, std::string name, const Layout& layout) {
    engine::Object& object = parent.createChild(std::move(name));
    auto& rect = object.addComponent<ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's full size and does not
    // change with the parent.
    rect.setAnchors(layout.anchor, layout.anchor);
    rect.setSizeDelta(layout.size);
    rect.setAnchoredPosition(layout.position);
    return object;
}

engine::Object& fill(engine::Object& parent, std::string name) {
    engine::Object& object = parent.createChild(std::move(name));
    auto& rect = object.addComponent<ui::RectTransform>();
    // The anchors span the parent from corner to corner and the size delta adds nothing, so the
    // element follows the parent's size.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return object;
}

engine::Object& stretched(engine::Object& parent, std::string name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                          engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    engine::Object& object = parent.createChild(std::move(name));
    auto& rect = object.addComponent<ui::RectTransform>();
    // Here the anchors set a share of the parent and the offsets shift the lower-left and
    // upper-right corners from them. With equal offsets of zero the element fills that share
    // exactly.
    rect.setAnchors(anchorMin, anchorMax);
    rect.setOffsetMin(offsetMin);
    rect.setOffsetMax(offsetMax);
    return object;
}

ui::Text& text(engine::Object& parent, std::string name, std::string content, const Layout& layout, float fontSize,
               engine::Color color, bool bold) {
    auto& label = element(parent, std::move(name), layout).addComponent<ui::Text>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    // A label on a button would otherwise catch the click meant for the face below it.
    label.raycastTarget = false;
    return label;
}

ui::Image& image(engine::Object& parent, std::string name, const Layout& layout, ui::ImageShape shape,
                 engine::Color color) {
    auto& picture = element(parent, std::move(name), layout).addComponent<ui::Image>();
    picture.shape = shape;
    picture.color = color;
    picture.raycastTarget = false;
    return picture;
}

ui::Button& button(engine::Object& parent, std::string name, std::string label, const Layout& layout,
                   engine::Color color, std::vector<std::function<void()>> actions) {
    ui::Image& face = image(parent, std::move(name), layout, ui::ImageShape::RoundedRect, color);
    // Corner and letter size follow the height, so buttons of different sizes look alike: a height
    // of 120 gives a radius of 36 and letters of 50.4.
    face.cornerRadius = layout.size.y * 0.3f;
    // image() has just switched this off; without turning it back on the button would get no
    // clicks.
    face.raycastTarget = true;
    text(face.object(), "Label", std::move(label), {.size = layout.size}, layout.size.y * 0.42f, engine::colors::white,
         true);
    auto& pressable = face.object().addComponent<ui::Button>();
    // The actions are added in the order given, so a caller lists first what should come first.
    for (auto& action : actions) pressable.onClick.addListener(std::move(action));
    return pressable;
}

AnimationClip popClip(std::string name, std::string path, float duration) {
    // Grows past full size and settles back: 0.2 at the start, 1.25 at 60 percent of the time,
    // then 1. With a duration of 0.3 the peak comes at 0.18 seconds. The last key falls on the
    // clip's end, so the object is left at its normal size.
    AnimationTrack scale{
        std::move(path),
        AnimatedProperty::LocalScale,
        {{0, Vec3{0.2f, 0.2f, 1}}, {duration * 0.6f, Vec3{1.25f, 1.25f, 1}}, {duration, Vec3{1, 1, 1}}}};
    return {std::move(name), duration, {std::move(scale)}};
}

AnimationClip alphaClip(std::string name, std::string path, float from, float to, float duration) {
    // Alpha is a single number, carried in x; the other two parts of the vector stay 0.
    AnimationTrack alpha{std::move(path), AnimatedProperty::Alpha, {{0, Vec3{from, 0, 0}}, {duration, Vec3{to, 0, 0}}}};
    return {std::move(name), duration, {std::move(alpha)}};
}

AnimationClip moveClip(std::string name, Vec3 from, Vec3 to, float duration) {
    // Both ends are local positions, not shifts from where the object stands, so an object resting
    // anywhere but at `from` jumps there when the clip starts.
    AnimationTrack move{"", AnimatedProperty::LocalPosition, {{0, from}, {duration, to}}};
    return {std::move(name), duration, {std::move(move)}};
}

}  // namespace keyfall::app::widgets
