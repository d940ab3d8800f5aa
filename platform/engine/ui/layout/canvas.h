#pragma once

#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::ui {

// A screen-space overlay that UI objects live under. Canvas units come from a reference resolution
// scaled to the window: the scale factor is the width ratio and the height ratio blended on a log scale
// by `matchWidthOrHeight` (0 follows the width, 1 the height, 0.5 keeps the geometric mean), so a window
// of the reference's shape shows exactly the reference size. The root rect fills the screen with its
// origin at the screen's centre. The canvas object's own transform plays no part; UI objects belong
// under it, not on it. Its commands go to draw layer 1 + sortingOrder, above the world's layer 0.
class Canvas : public engine::Component {
public:
    engine::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen's size in canvas units.
    engine::Vec2 size() const;
    // The rect that the canvas's children lay out in, centred on the origin.
    engine::Rect rootRect() const;
    // A canvas point in screen pixels, and back.
    engine::Vec2 toScreen(engine::Vec2 canvasPoint) const;
    engine::Vec2 toCanvas(engine::Vec2 screenPoint) const;
    int drawLayer() const { return 1 + sortingOrder; }

    // Installs the UI's frame step; a canvas object carrying a rect transform is misuse.
    void awake() override;

private:
    // The scale factor as worked out in the engine's still pass numbered `pass_`.
    mutable std::uint64_t pass_ = 0;
    mutable float passScale_ = 1;
};

}  // namespace keyfall::ui
