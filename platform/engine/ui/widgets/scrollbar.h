#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/listeners.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace keyfall::ui {

class RectTransform;

// A vertical scrollbar: a handle that covers `size` of its sliding area (the handle's parent rect) and
// sits at `value` along it, both from 0 to 1. Bottom-to-top puts value 0 at the bottom, top-to-bottom
// at the top. Dragging moves the handle with the pointer; a drag that starts off the handle first
// centres the handle on the pointer.
class Scrollbar : public engine::Component, public DragHandler {
public:
    enum class Direction { BottomToTop, TopToBottom };

    Direction direction = Direction::BottomToTop;
    // Required by the first frame; its anchors are set from value and size.
    RectTransform* handleRect = nullptr;
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1 and tells the listeners when the value changes.
    void setValue(float value);
    // The same without telling the listeners, for whoever the scrollbar is showing.
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);

    void awake() override;
    // A scrollbar without a handle in a sliding area is misuse.
    void start() override;
    void onPotentialDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    RectTransform& slidingArea() const;
    void placeHandle();

    float value_ = 0;
    float size_ = 0.2f;
    // Where on the handle the drag holds it, from its centre, in the sliding area's units.
    float grabOffset_ = 0;
};

}  // namespace keyfall::ui
