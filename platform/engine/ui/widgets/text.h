#pragma once

#include <optional>
#include <string>

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace keyfall::ui {

// UTF-8 text in its rect. The backend lays it out: this layer measures no fonts.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;  // canvas units, the height of a line
    bool bold = false;
    engine::HorizontalAlign horizontalAlign = engine::HorizontalAlign::Center;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;
    // Breaks lines at the rect's width instead of running past it.
    bool wrap = false;
    // A text that does not wrap and is too wide for its rect shrinks down to this size (canvas
    // units; unset, to 60% of fontSize), and past it is cut short with "…".
    std::optional<float> minFontSize;
    // A caret drawn before the byte at this offset (a character boundary), for a text being edited; it
    // shows even while the text is empty.
    std::optional<std::size_t> caret;

    Text() { color = engine::colors::black; }

protected:
    bool describe(engine::DrawCommand& command, float pixelScale) const override;
};

}  // namespace keyfall::ui
