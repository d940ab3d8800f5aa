/*
 * Translates an image's shape and fill settings into the fields of a draw command that is already
 * placed. Lengths are scaled from canvas units to screen pixels on the way, and a false answer
 * means there is nothing to draw.
 */
#include "platform/engine/ui/widgets/image.h"

#include <algorithm>

namespace keyfall::ui {

bool Image::describe(engine::DrawCommand& command, float pixelScale) const {
    switch (shape) {
        case ImageShape::Rect: command.shape = engine::Shape::Rect; break;
        case ImageShape::RoundedRect:
            command.shape = engine::Shape::RoundedRect;
            // A radius of 12 canvas units at a pixel scale of 1.5 becomes 18 pixels.
            command.cornerRadius = cornerRadius * pixelScale;
            break;
        case ImageShape::Ellipse: command.shape = engine::Shape::Ellipse; break;
        case ImageShape::Ring:
            // A ring is drawn as an ellipse with a ring width, so without a width there is no ring
            // to show.
            if (ringWidth <= 0) return false;
            command.shape = engine::Shape::Ellipse;
            command.ringWidth = ringWidth * pixelScale;
            break;
        case ImageShape::File:
            // No path is set, so there is no image to ask for.
            if (file.empty()) return false;
            command.shape = engine::Shape::Image;
            command.image = file;
            break;
        case ImageShape::Star: command.shape = engine::Shape::Star; break;
        case ImageShape::Crown: command.shape = engine::Shape::Crown; break;
        case ImageShape::Diamond: command.shape = engine::Shape::Diamond; break;
        case ImageShape::Note: command.shape = engine::Shape::Note; break;
        case ImageShape::Play: command.shape = engine::Shape::Play; break;
        case ImageShape::Pause: command.shape = engine::Shape::Pause; break;
        case ImageShape::Spinner:
            command.shape = engine::Shape::Spinner;
            command.ringWidth = ringWidth * pixelScale;
            break;
        case ImageShape::Home: command.shape = engine::Shape::Home; break;
        case ImageShape::Music: command.shape = engine::Shape::Music; break;
        case ImageShape::Search: command.shape = engine::Shape::Search; break;
        case ImageShape::Gear: command.shape = engine::Shape::Gear; break;
        case ImageShape::Back: command.shape = engine::Shape::Back; break;
        case ImageShape::Close: command.shape = engine::Shape::Close; break;
        case ImageShape::Mail: command.shape = engine::Shape::Mail; break;
        case ImageShape::Keyboard: command.shape = engine::Shape::Keyboard; break;
        case ImageShape::Stopwatch: command.shape = engine::Shape::Stopwatch; break;
    }
    command.fill = fillMethod;
    // Whole ignores fillAmount, so such an image is drawn even with an amount of 0. For the other
    // methods 1.4 counts as 1, while -0.2 becomes 0 and the image is skipped.
    command.fillAmount = fillMethod == engine::FillMethod::Whole ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    return command.fillAmount > 0;
}

}  // namespace keyfall::ui
