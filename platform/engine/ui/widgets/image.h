#pragma once

#include <string>

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace keyfall::ui {

// The icons keep their aspect, centred in the rect; a spinner's ring is ringWidth wide.
enum class ImageShape {
    Rect,
    RoundedRect,
    Ellipse,
    Ring,
    File,
    Star,
    Crown,
    Diamond,
    Note,
    Play,
    Pause,
    Spinner,
    Home,
    Music,
    Search,
    Gear,
    Back,
    Close,
    Mail,
    Keyboard,
    Stopwatch,
};

// A shape or an image file filling its rect, of which a fill method can show only a part: from the
// left (Horizontal), from the bottom (Vertical) or clockwise from the top (Radial).
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0;  // canvas units, for rounded rects
    float ringWidth = 0;     // canvas units, for rings and spinners
    std::string file;        // path under the asset folder, for files
    engine::FillMethod fillMethod = engine::FillMethod::Whole;
    // The part shown, from 0 to 1; values beyond are taken as the nearest end.
    float fillAmount = 1;

protected:
    bool describe(engine::DrawCommand& command, float pixelScale) const override;
};

}  // namespace keyfall::ui
