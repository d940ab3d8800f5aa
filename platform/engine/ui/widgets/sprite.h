#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"

namespace keyfall::ui {

// A picture an image can be told to show: one of the drawn shapes in a colour.
struct Sprite {
    ImageShape shape = ImageShape::Rect;
    engine::Color color = engine::colors::white;

    bool operator==(const Sprite&) const = default;
};

inline void show(Image& image, const Sprite& sprite) {
    image.shape = sprite.shape;
    image.color = sprite.color;
}

// The picture a button shows: its target graphic when that is an image, else its own image.
inline Image* pictureOf(const Button& button) {
    if (auto* image = dynamic_cast<Image*>(button.targetGraphic)) return image;
    return button.object().getComponent<Image>();
}

inline bool shows(const Image& image, const Sprite& sprite) {
    return image.shape == sprite.shape && image.color == sprite.color;
}

}  // namespace keyfall::ui
