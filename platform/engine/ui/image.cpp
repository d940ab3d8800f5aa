/*
 * Translates an image's settings into a draw command, with the corner radius and ring width
 * multiplied by the pixel scale. A false result means there is nothing to draw, and the command
 * may then be only partly filled in.
 */
#include "platform/engine/ui/image.h"

#include <algorithm>

namespace keyfall::ui {

bool Image::describe(engine::DrawCommand& command, float pixelScale) const {
    switch (shape) {
        case ImageShape::Rect: command.shape = engine::Shape::Rect; break;
        case ImageShape::RoundedRect:
            command.shape = engine::Shape::RoundedRect;
            command.cornerRadius = cornerRadius * pixelScale;
            break;
        case ImageShape::Ellipse: command.shape = engine::Shape::Ellipse; break;
        case ImageShape::Ring:
            // A ring is drawn as an ellipse with a ring width, so one without width has nothing to
            // show.
            if (ringWidth <= 0) return false;
            command.shape = engine::Shape::Ellipse;
            command.ringWidth = ringWidth * pixelScale;
            break;
        case ImageShape::File:
            if (file.empty()) return false;
            command.shape = engine::Shape::Image;
            command.image = file;
            break;
    }
    command.fill = fillMethod;
    // A whole fill ignores `fillAmount`, so it draws even when that is 0. For the other methods
    // 1.3 becomes 1, and -0.2 becomes 0, which returns false below.
    command.fillAmount = fillMethod == engine::FillMethod::Whole ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    return command.fillAmount > 0;
}

}  // namespace keyfall::ui
