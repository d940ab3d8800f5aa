/*
 * Maps a value from 0 to 1 onto a handle that slides within its parent's rect, and maps drags back
 * to a value. The handle is placed purely by its anchors, so it keeps its share of the area when
 * that area is resized.
 */
#include "platform/engine/ui/widgets/scrollbar.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::ui {

using engine::Rect;
using engine::Vec2;

void Scrollbar::setValue(float value) {
    float previous = value_;
    setValueWithoutNotify(value);
    // Compares clamped values, so pushing past an end that is already reached notifies nobody.
    if (value_ != previous) onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::awake() { RectTransform::require(object()); }

void Scrollbar::start() {
    // Called only for its checks, so a missing handle or sliding area throws here.
    slidingArea();
    placeHandle();
}

void Scrollbar::onPotentialDrag(const PointerEvent& event) {
    grabOffset_ = 0;
    if (!handleRect->containsScreenPoint(event.position)) return;
    Rect area = slidingArea().rect();
    float handleCentre = area.y + (handleRect->anchorMin().y + handleRect->anchorMax().y) * 0.5f * area.height;
    // Remembers where the handle was grabbed so that it does not jump; a press beside it leaves 0,
    // and a drag then centres it on the pointer.
    grabOffset_ = slidingArea().screenToLocal(event.position).y - handleCentre;
}

void Scrollbar::onDrag(const PointerEvent& event) {
    Rect area = slidingArea().rect();
    float travel = area.height * (1 - size_);
    // A handle that fills the area has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    float centre = slidingArea().screenToLocal(event.position).y - grabOffset_;
    // With an area from -100 to 100 and size 0.25, travel is 150 and a centre at 0 gives (0 + 100
    // - 25) / 150 = 0.5.
    float fromBottom = (centre - area.y - area.height * size_ * 0.5f) / travel;
    setValue(direction == Direction::BottomToTop ? fromBottom : 1 - fromBottom);
}

RectTransform& Scrollbar::slidingArea() const {
    if (handleRect == nullptr) throw std::logic_error("scrollbar '" + object().name() + "' has no handle");
    engine::Object* parent = handleRect->object().parent();
    RectTransform* area = parent ? parent->getComponent<RectTransform>() : nullptr;
    if (area == nullptr) throw std::logic_error("scrollbar '" + object().name() + "' has no sliding area");
    return *area;
}

void Scrollbar::placeHandle() {
    if (handleRect == nullptr) return;
    float along = direction == Direction::BottomToTop ? value_ : 1 - value_;
    // Value 0.5 with size 0.25 starts at 0.375 and ends at 0.625.
    float start = along * (1 - size_);
    handleRect->setAnchors({0, start}, {1, start + size_});
}

}  // namespace keyfall::ui
