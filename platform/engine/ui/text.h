#pragma once

#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/ui/graphic.h"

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

    Text() { color = engine::colors::black; }

protected:
    bool describe(engine::DrawCommand& command, float pixelScale) const override;
};

}  // namespace keyfall::ui
