#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

// Small builders for the scene data: world sprites and texts, UI elements and the short animation
// clips that the controllers trigger by name.
namespace keyfall::app::widgets {

namespace palette {
inline constexpr engine::Color lane{0.82f, 0.82f, 0.82f, 1};
inline constexpr engine::Color startBlue{0.18f, 0.52f, 0.96f, 1};
inline constexpr engine::Color played{0.72f, 0.72f, 0.72f, 1};
inline constexpr engine::Color error{0.88f, 0.16f, 0.16f, 1};
inline constexpr engine::Color score{0.88f, 0.16f, 0.16f, 1};
inline constexpr engine::Color gold{0.98f, 0.76f, 0.12f, 1};
inline constexpr engine::Color dim{0.75f, 0.75f, 0.75f, 1};
inline constexpr engine::Color shade{0, 0, 0, 0.55f};
inline constexpr engine::Color panel{1, 1, 1, 0.97f};
inline constexpr engine::Color diamond{0.22f, 0.72f, 0.95f, 1};
inline constexpr engine::Color caption{0.45f, 0.45f, 0.45f, 1};
inline constexpr engine::Color keyCap{0.93f, 0.93f, 0.93f, 1};
inline constexpr engine::Color keyLabel{0.35f, 0.35f, 0.35f, 1};
}  // namespace palette

// Where a UI element sits in its parent's rect.
// Written with designated initialisers; what is left out is centred in the parent.
struct Layout {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    engine::Vec2 size{100, 100};
};

engine::Object& child(engine::Object& parent, std::string name, engine::Vec3 localPosition = {});
engine::SpriteRenderer& sprite(engine::Object& object, engine::Shape shape, engine::Vec2 size, engine::Color color,
                               int order = 0);
engine::TextMesh& worldText(engine::Object& object, std::string text, float fontSize, engine::Color color,
                            engine::Vec2 box, bool bold = false);
engine::Animator& animator(engine::Object& object, std::vector<engine::AnimationClip> clips);

engine::Object& element(engine::Object& parent, std::string name, const Layout& layout);
// An element that fills its parent.
engine::Object& fill(engine::Object& parent, std::string name);
// An element stretched between two anchors of its parent, inset by its offsets from them.
engine::Object& stretched(engine::Object& parent, std::string name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                          engine::Vec2 offsetMin, engine::Vec2 offsetMax);
ui::Text& text(engine::Object& parent, std::string name, std::string content, const Layout& layout, float fontSize,
               engine::Color color = engine::colors::black, bool bold = false);
ui::Image& image(engine::Object& parent, std::string name, const Layout& layout, ui::ImageShape shape,
                 engine::Color color);
// A rounded button with a label; every click runs the actions in order.
ui::Button& button(engine::Object& parent, std::string name, std::string label, const Layout& layout,
                   engine::Color color, std::vector<std::function<void()>> actions);

// Clips: a quick pop from nothing to full size, a change of alpha, a move by an offset.
engine::AnimationClip popClip(std::string name, std::string path = "", float duration = 0.25f);
engine::AnimationClip alphaClip(std::string name, std::string path, float from, float to, float duration);
engine::AnimationClip moveClip(std::string name, engine::Vec3 from, engine::Vec3 to, float duration);

}  // namespace keyfall::app::widgets
