/*
 * Lays rects out against their parents and converts points between local and screen space. The key
 * state is `placedReference_`, the anchor point already included in the transform's
 * `localPosition`; what is left after subtracting it is the anchored position. When a parent's
 * rect changes, the stored position lags behind until a `catchUp`, while `layoutPosition` gives
 * the up-to-date place without writing it. During an engine still pass results are kept in a memo,
 * so layout must not be changed while one is open.
 */
#include "platform/engine/ui/layout/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_mask.h"

namespace keyfall::ui {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Where an object's origin sits in its parent's space: the caught-up layout for rect transforms.
Vec3 placement(const Object& o) {
    const RectTransform* rect = o.getComponent<RectTransform>();
    return rect ? rect->layoutPosition() : o.transform().localPosition;
}

const Canvas& requireCanvas(const RectTransform& rect) {
    const Canvas* canvas = rect.canvas();
    if (canvas == nullptr) throw std::logic_error("'" + rect.object().name() + "' is not under a canvas");
    return *canvas;
}

// The cross product of the diagonals is twice the signed area: a 4 by 3 rect has diagonals (4, 3)
// and (-4, 3), which give 24. The sign tells which way round the corners run.
float doubledArea(const std::array<Vec2, 4>& c) { return cross(c[2] - c[0], c[3] - c[1]); }

}  // namespace

bool hasArea(const std::array<Vec2, 4>& corners) { return std::fabs(doubledArea(corners)) >= 1e-6f; }

// The point must lie on the same side of all four edges. Which side is taken from the sign of the
// area, so a quad mirrored by a negative scale works too. A point exactly on an edge counts as
// inside, and a quad without area holds nothing.
bool quadContains(const std::array<Vec2, 4>& corners, Vec2 point) {
    if (!hasArea(corners)) return false;
    float area = doubledArea(corners);
    for (std::size_t i = 0; i < 4; ++i) {
        float side = cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
        if (area > 0 ? side < 0 : side > 0) return false;
    }
    return true;
}

// The anchored position stays the same and the local position moves with the anchor. Descendants
// catch up as well, because this rect's size may have changed and their anchors are measured in
// it.
void RectTransform::setAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    catchUpSubtree();
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    catchUpSubtree();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}

// The pivot is the origin of the local space, so changing it shifts the rect around that origin
// and with it the anchor points of the children.
void RectTransform::setPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    catchUpSubtree();
}

// The object's own anchor reference does not depend on its size; the walk is for children whose
// parent rect has just changed.
void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    catchUpSubtree();
}

// Subtracts the reference that was last written into the position, not the current one, so the
// answer is right even while a catch-up is due.
Vec2 RectTransform::anchoredPosition() const { return transform().localPosition.xy() - placedReference_; }

void RectTransform::setAnchoredPosition(Vec2 position) {
    // Brings `placedReference_` up to date first, so the new position counts from where the anchor
    // is now. The z coordinate is left alone.
    catchUp();
    Vec3& local = transform().localPosition;
    local.x = placedReference_.x + position.x;
    local.y = placedReference_.y + position.y;
}

// With an anchored position of 10, a size delta of 100 and a pivot of 0.5, the offsets on that
// axis are -40 and 60.
Vec2 RectTransform::offsetMin() const { return anchoredPosition() - times(sizeDelta_, pivot_); }

// Moves the minimum edges and keeps the maximum ones. From offsets -40 and 60 with a pivot of 0.5,
// setting -20 is a change of 20: the size delta falls from 100 to 80 and the anchored position
// goes from 10 to 20, so the maximum is still 20 + 40 = 60.
void RectTransform::setOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    Vec2 anchored = anchoredPosition() + times(change, Vec2{1 - pivot_.x, 1 - pivot_.y});
    setSizeDelta(sizeDelta_ - change);
    setAnchoredPosition(anchored);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + times(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

// The mirror of `setOffsetMin`: growth is added to the size delta, and the pivot's share of it
// moves the anchored position, so the minimum edges stay put.
void RectTransform::setOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    Vec2 anchored = anchoredPosition() + times(change, pivot_);
    setSizeDelta(sizeDelta_ + change);
    setAnchoredPosition(anchored);
}

// Gives nullptr outside a still pass or without an engine, and callers then compute afresh. The
// first use in a new pass empties the memo, so nothing carries over from an earlier one.
RectTransform::PassMemo* RectTransform::memo() const {
    const engine::Engine* e = object().engine();
    std::uint64_t pass = e != nullptr ? e->stillPass() : 0;
    if (pass == 0) return nullptr;
    if (memo_.pass != pass) {
        memo_ = PassMemo{};
        memo_.pass = pass;
    }
    return &memo_;
}

Rect RectTransform::rect() const {
    PassMemo* m = memo();
    if (m == nullptr) return computeRect();
    if (!m->rect) m->rect = computeRect();
    return *m->rect;
}

Rect RectTransform::computeRect() const { return rectIn(parentRect()); }

// The anchors take a share of the parent and the size delta is added to it. In a parent 200 wide,
// anchors 0 and 1 with a size delta of -20 give 180; with equal anchors the size delta alone is
// the size. The result is placed so that the pivot falls on the local origin.
Rect RectTransform::rectIn(Rect parent) const {
    float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

const RectTransform::ParentLayout& RectTransform::parentLayout() const {
    const Object* parent = object().parent();
    ParentLayout& found = parentLayout_;
    // Looks again when the parent has changed, and also while neither component was found, since
    // one may be added to the same parent later. A canvas takes precedence over a rect transform.
    if (parent != found.parent || (found.canvas == nullptr && found.rect == nullptr)) {
        found = {parent, nullptr, nullptr};
        if (parent != nullptr) {
            found.canvas = parent->getComponent<Canvas>();
            if (found.canvas == nullptr) found.rect = parent->getComponent<RectTransform>();
        }
    }
    return found;
}

Rect RectTransform::parentRect() const {
    const ParentLayout& layout = parentLayout();
    // The root rect needs the engine's screen size, so outside a scene the parent counts as an
    // empty rect. `catchUp` makes up the difference once there is a real one.
    if (layout.canvas != nullptr) return layout.parent->scene() ? layout.canvas->rootRect() : Rect{};
    if (layout.rect != nullptr) return layout.rect->rect();
    return {};
}

Vec2 RectTransform::anchorReference() const { return anchorReferenceIn(parentRect()); }

// The pivot picks the point between the two anchors. In a parent rect starting at -100 and 200
// wide, anchors 0 and 1 with a pivot of 0.25 give -100 + 0.25 * 200 = -50.
Vec2 RectTransform::anchorReferenceIn(Rect parent) const {
    float x = engine::lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    float y = engine::lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {parent.x + x * parent.width, parent.y + y * parent.height};
}

Vec3 RectTransform::layoutPosition() const {
    PassMemo* m = memo();
    if (m != nullptr && m->layoutPosition) return *m->layoutPosition;
    // Adds the shift that a catch-up would write. If the anchor was placed at 50 and is now at 80,
    // a local position of 60 reads as 90.
    Vec2 shift = anchorReference() - placedReference_;
    Vec3 position = transform().localPosition + Vec3{shift.x, shift.y, 0};
    if (m != nullptr) m->layoutPosition = position;
    return position;
}

Canvas* RectTransform::canvas() const {
    PassMemo* m = memo();
    if (m == nullptr) return findCanvas();
    // The memo holds the answer even when it is nullptr, so an object without a canvas searches
    // once per pass.
    if (!m->canvas) m->canvas = findCanvas();
    return *m->canvas;
}

Canvas* RectTransform::findCanvas() const {
    const Object* parent = object().parent();
    // Confirms by comparing addresses that the remembered canvas is still above this object, which
    // needs no component lookups. After a move to another canvas the walk misses and the search
    // below starts over.
    if (canvas_ != nullptr) {
        for (const Object* o = parent; o != nullptr; o = o->parent()) {
            if (o == &canvas_->object()) return canvas_;
        }
    }
    canvas_ = parent ? parent->findInParents<Canvas>() : nullptr;
    return canvas_;
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    PassMemo* m = memo();
    if (m != nullptr && m->screenCorners) return *m->screenCorners;
    Rect r = rect();
    // The corners go round the rect in order, which `quadContains` relies on for its edges and
    // diagonals.
    std::array<Vec2, 4> corners = toScreen(
        std::array<Vec2, 4>{Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}});
    if (m != nullptr) m->screenCorners = corners;
    return corners;
}

Vec2 RectTransform::toScreen(Vec2 local) const { return toScreen(std::array<Vec2, 1>{local})[0]; }

template <std::size_t N>
std::array<Vec2, N> RectTransform::toScreen(const std::array<Vec2, N>& local) const {
    const Canvas& canvas = requireCanvas(*this);
    std::array<Vec3, N> p;
    for (std::size_t i = 0; i < N; ++i) p[i] = {local[i].x, local[i].y, 0};
    // Up the chain of rect transforms as their parents were found, asking only objects without one.
    const RectTransform* rect = this;
    // Applies one level at a time from the object upwards and stops before the canvas, whose own
    // transform is left out. `requireCanvas` has made sure that the climb meets it.
    for (const Object* o = &object(); o != &canvas.object();) {
        const engine::Transform& t = o->transform();
        Vec3 position = rect != nullptr ? rect->layoutPosition() : t.localPosition;
        for (Vec3& point : p) point = engine::applyLocal(point, position, t.localScale, t.localRotation);
        const RectTransform* next = rect != nullptr ? rect->parentLayout().rect : nullptr;
        o = o->parent();
        rect = next != nullptr || o == nullptr || o == &canvas.object() ? next : o->getComponent<RectTransform>();
    }
    std::array<Vec2, N> screen;
    for (std::size_t i = 0; i < N; ++i) screen[i] = canvas.toScreen(p[i].xy());
    return screen;
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    const Canvas& canvas = requireCanvas(*this);
    std::vector<const Object*> chain;
    for (const Object* o = &object(); o != &canvas.object(); o = o->parent()) chain.push_back(o);
    Vec2 onCanvas = canvas.toCanvas(screen);
    Vec3 p{onCanvas.x, onCanvas.y, 0};
    // Undoes the levels from the outermost inwards, the reverse of the order in which `toScreen`
    // applies them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::Transform& t = (*it)->transform();
        p = engine::undoLocal(p, placement(**it), t.localScale, t.localRotation);
    }
    return p.xy();
}

bool RectTransform::containsScreenPoint(Vec2 screen) const { return quadContains(screenCorners(), screen); }

// Gives one factor for lengths that have no direction. Under uneven scaling the smaller axis
// counts: a local scale of (2, 0.5) on a canvas with factor 1.5 gives 0.75. Mirroring is ignored
// through the absolute values.
float RectTransform::pixelScale() const {
    const Canvas& canvas = requireCanvas(*this);
    float x = 1;
    float y = 1;
    for (const Object* o = &object(); o != &canvas.object(); o = o->parent()) {
        x *= std::fabs(o->transform().localScale.x);
        y *= std::fabs(o->transform().localScale.y);
    }
    return canvas.scaleFactor() * std::min(x, y);
}

std::optional<Rect> RectTransform::clipAbove() const {
    const ParentLayout& layout = parentLayout();
    if (layout.canvas != nullptr) return std::nullopt;
    if (layout.rect != nullptr) return layout.rect->clipOfChildren();
    // A parent without a canvas or rect transform cannot hold the answer, so the free function
    // climbs on from there. The `ui::` is needed because this method hides the function's name.
    return layout.parent != nullptr ? ui::clipAbove(*layout.parent) : std::nullopt;
}

std::optional<Rect> RectTransform::clipOfChildren() const {
    PassMemo* m = memo();
    if (m == nullptr) return computeClipOfChildren();
    if (!m->clipOfChildren) m->clipOfChildren = computeClipOfChildren();
    return *m->clipOfChildren;
}

std::optional<Rect> RectTransform::computeClipOfChildren() const {
    // Climbs by recursion through the parents' `clipOfChildren`, so with a memo each level is
    // worked out once per pass. A disabled mask adds nothing and passes the clipping from above
    // straight on.
    std::optional<Rect> clip = clipAbove();
    const RectMask* mask = object().getComponent<RectMask>();
    if (mask == nullptr || !mask->isActiveAndEnabled()) return clip;
    Rect own = mask->screenRect();
    return clip ? intersection(own, *clip) : own;
}

void RectTransform::catchUp() { catchUpTo(anchorReference()); }

// Takes the parent's rect from the caller instead of climbing for it, and returns this object's
// own, which a caller working down the tree can hand to the children.
Rect RectTransform::catchUpIn(Rect parent) {
    catchUpTo(anchorReferenceIn(parent));
    return rectIn(parent);
}

// The position and `placedReference_` must change together, since their difference is the anchored
// position. A reference going from 50 to 80 moves a local position of 60 to 90, and the anchored
// position stays 10.
void RectTransform::catchUpTo(Vec2 reference) {
    if (reference == placedReference_) return;
    transform().localPosition += Vec3{reference.x - placedReference_.x, reference.y - placedReference_.y, 0};
    placedReference_ = reference;
}

// Rects come from anchors, sizes and pivots, not from local positions, so the result does not
// depend on the order of the visit.
void RectTransform::catchUpSubtree() {
    object().visit([](Object& o) {
        if (RectTransform* rect = o.getComponent<RectTransform>()) rect->catchUp();
    });
}

RectTransform& RectTransform::require(Object& object) {
    if (RectTransform* rect = object.getComponent<RectTransform>()) return *rect;
    return object.addComponent<RectTransform>();
}

void RectTransform::awake() {
    // The counterpart of the check in Canvas::awake, for a rect transform added to an object that
    // already has a canvas.
    if (object().getComponent<Canvas>() != nullptr) {
        throw std::logic_error("canvas '" + object().name() + "' carries a rect transform; UI objects go under it");
    }
}

}  // namespace keyfall::ui
