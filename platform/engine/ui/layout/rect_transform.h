#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::ui {

class Canvas;

// The rect of a UI object, laid out in its parent's rect (a parent rect transform's, or the canvas's
// root rect) by anchors and offsets. Anchors are fractions of the parent rect, from (0,0) at its
// lower-left to (1,1) at its upper-right; apart, they stretch this rect with the parent. The pivot is
// the fraction of this rect that the object's position names. The object's Transform scale and
// rotation apply about the pivot, to descendants too.
//
// Position rule: Transform::localPosition is the pivot's position in the parent's space (whose origin
// is the parent's pivot), and it always equals the anchor reference (the point between the anchors
// that the pivot picks) plus anchoredPosition. Writing either one moves the other. When the anchor
// reference moves (the window or a parent rect is resized, the anchors or pivot change) the
// anchoredPosition is kept and localPosition follows: at once for changes made through these setters,
// at the start of the next frame for a window resize. Drawing and pointer hits always see the layout
// as it is. A new rect transform takes the object's localPosition as its anchoredPosition.
//
// Within one of the engine's still passes (a draw, a pointer hit test) the rect, its layout position,
// canvas, screen corners and the clip left to its children are worked out once and kept for the rest
// of the pass, since every graphic below asks for its ancestors' again. Outside a pass nothing is kept:
// transforms are written directly, so nothing could tell when a kept value went stale.
class RectTransform : public engine::Component {
public:
    engine::Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(engine::Vec2 anchor);
    engine::Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(engine::Vec2 anchor);
    // Both anchors at once.
    void setAnchors(engine::Vec2 min, engine::Vec2 max);
    engine::Vec2 pivot() const { return pivot_; }
    void setPivot(engine::Vec2 pivot);
    // How much larger this rect is than the part of the parent rect between the anchors.
    engine::Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(engine::Vec2 sizeDelta);
    // The pivot's offset from the anchor reference, in the parent's units.
    engine::Vec2 anchoredPosition() const;
    void setAnchoredPosition(engine::Vec2 position);
    // The lower-left and upper-right corners' offsets from their anchors.
    engine::Vec2 offsetMin() const;
    void setOffsetMin(engine::Vec2 offset);
    engine::Vec2 offsetMax() const;
    void setOffsetMax(engine::Vec2 offset);

    // This rect in its own space, whose origin is the pivot.
    engine::Rect rect() const;
    // The rect this one lays out in, in the parent's own space; empty without a parent rect.
    engine::Rect parentRect() const;
    // Where the pivot sits in the parent's space now: Transform::localPosition once caught up.
    engine::Vec3 layoutPosition() const;

    // The canvas this rect belongs to, or nullptr.
    Canvas* canvas() const;
    // The rect's lower-left, lower-right, upper-right and upper-left corners in screen pixels.
    std::array<engine::Vec2, 4> screenCorners() const;
    // A point of this rect's own space in screen pixels, and back.
    engine::Vec2 toScreen(engine::Vec2 local) const;
    engine::Vec2 screenToLocal(engine::Vec2 screen) const;
    // Whether a screen point falls inside the rect as drawn; a rect scaled to nothing holds none.
    bool containsScreenPoint(engine::Vec2 screen) const;
    // Screen pixels per unit of this rect's own space, along its smaller scale.
    float pixelScale() const;
    // The screen rect that the masks above this rect leave visible, or nullopt when none clips it; and
    // the one left to its children, which its own mask clips too.
    std::optional<engine::Rect> clipAbove() const;
    std::optional<engine::Rect> clipOfChildren() const;

    // Moves Transform::localPosition to the current layout; the UI's frame step catches every rect up
    // each frame, through catchUpIn with the parent rect it worked out already, and takes this rect
    // for the children.
    void catchUp();
    engine::Rect catchUpIn(engine::Rect parentRect);

    // The object's rect transform, added if it has none.
    static RectTransform& require(engine::Object& object);
    // A canvas object carrying a rect transform is misuse.
    void awake() override;

private:
    // What lays out this rect's parent: its canvas or its rect transform. Found once for the parent it
    // belongs to, since components are never taken off an object; a parent with neither is asked again.
    struct ParentLayout {
        const engine::Object* parent = nullptr;
        const Canvas* canvas = nullptr;
        const RectTransform* rect = nullptr;
    };
    const ParentLayout& parentLayout() const;
    engine::Vec2 anchorReference() const;
    engine::Vec2 anchorReferenceIn(engine::Rect parent) const;
    engine::Rect rectIn(engine::Rect parent) const;
    void catchUpTo(engine::Vec2 reference);
    // Catches up this rect and every rect below it, whose references may have moved.
    void catchUpSubtree();

    // What this rect worked out in the still pass numbered `pass`.
    struct PassMemo {
        std::uint64_t pass = 0;
        std::optional<engine::Rect> rect;
        std::optional<engine::Vec3> layoutPosition;
        std::optional<Canvas*> canvas;
        std::optional<std::array<engine::Vec2, 4>> screenCorners;
        std::optional<std::optional<engine::Rect>> clipOfChildren;
    };
    // This pass's memo, or nullptr outside a still pass.
    PassMemo* memo() const;
    engine::Rect computeRect() const;
    // Points of this rect's own space in screen pixels, in one walk up the parents.
    template <std::size_t N>
    std::array<engine::Vec2, N> toScreen(const std::array<engine::Vec2, N>& local) const;
    Canvas* findCanvas() const;
    std::optional<engine::Rect> computeClipOfChildren() const;

    engine::Vec2 anchorMin_{0.5f, 0.5f};
    engine::Vec2 anchorMax_{0.5f, 0.5f};
    engine::Vec2 pivot_{0.5f, 0.5f};
    engine::Vec2 sizeDelta_{100, 100};
    // The anchor reference that localPosition was last placed against.
    engine::Vec2 placedReference_;
    mutable ParentLayout parentLayout_;
    // The canvas found last, kept while it is still an ancestor.
    mutable Canvas* canvas_ = nullptr;
    mutable PassMemo memo_;
};

// Whether a quad given corner by corner covers any area at all.
bool hasArea(const std::array<engine::Vec2, 4>& corners);
// Whether a point lies inside a convex quad given corner by corner; a quad with no area holds none.
bool quadContains(const std::array<engine::Vec2, 4>& corners, engine::Vec2 point);

}  // namespace keyfall::ui
