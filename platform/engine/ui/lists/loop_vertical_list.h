#pragma once

#include <utility>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/scene.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace keyfall::ui {

class Scrollbar;

// A vertical list of `totalCount` items that keeps alive only the rows the viewport shows. It sits on
// the viewport, which clips its rows (a RectMask is added if missing); rows come from a template, span
// the viewport's width at a fixed height and spacing, and go back to a pool of inactive rows when they
// leave the view, to be placed again at other indices. Every row placed at an index hears
// ScrollCellIndex(index) from each ScrollCell component on its root object; a new row has had its awake
// by then. The content follows a dragging finger (and coasts on when released, if `inertia`) and the
// wheel, clamped to its ends; a linked scrollbar shows the position and moves it. Scroll positions are
// in the viewport's units, from the content's top.
class LoopVerticalList : public engine::Component, public DragHandler, public ScrollHandler {
public:
    engine::Template rowTemplate;
    float rowHeight = 100;
    float spacing = 0;
    // Canvas units one wheel line moves the content.
    float scrollSensitivity = 100;
    // How the content follows the wheel: 0 jumps at once; otherwise it glides towards where the notches
    // so far point, slowing as it nears, and closes this share of the way each tenth of a second.
    float wheelGlide = 0;
    // A rect around the viewport (its padding, a scrollbar) that takes the wheel too; the viewport
    // always does, the gaps between rows included.
    engine::Object* wheelArea = nullptr;
    bool inertia = true;
    // The share of the coasting speed left after one second.
    float decelerationRate = 0.135f;
    Scrollbar* scrollbar = nullptr;

    int totalCount() const { return totalCount_; }
    // Sets the item count; rows follow at the next refreshCells or frame. A negative count is misuse.
    void setTotalCount(int count);
    // Binds every row in use again: rows below the count hear their index, the others go to the pool.
    void refreshCells();
    // Sends every row to the pool and empties the list.
    void clearCells();
    // Scrolls so that an item's row is at the top, as far as the content allows.
    void scrollToIndex(int index);
    // The first item whose row shows in the viewport, or -1 when none does.
    int firstVisibleIndex() const;

    float scrollPosition() const { return position_; }
    // Moves the content, clamped to its ends.
    void setScrollPosition(float position);
    float maxScrollPosition() const;
    // Whether the content moves by itself: coasting after a drag or gliding after the wheel.
    bool isMoving() const { return gliding_ || (!dragging_ && velocity_ != 0); }

    void awake() override;
    void start() override;
    void update() override;
    void onPotentialDrag(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;
    bool takesWheelAt(engine::Vec2 screen, const engine::Object* hit) const override;

private:
    struct Row {
        int index;
        engine::Object* object;
    };

    float stride() const;
    float viewportHeight() const;
    float contentHeight() const;
    // The first and last item indices in view; first > last when none is.
    std::pair<int, int> visibleRange() const;
    // Makes the rows in use exactly those in view, placed, binding the ones placed anew.
    void fill();
    engine::Object& takeRow();
    void place(const Row& row) const;
    static void bind(const Row& row);
    void showOnScrollbar();
    void followScrollbar();
    void glide(float dt);

    std::vector<Row> rows_;
    std::vector<engine::Object*> pool_;
    int totalCount_ = 0;
    float position_ = 0;
    float positionLastFrame_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    bool gliding_ = false;
    float glideTarget_ = 0;
    bool rebindPending_ = false;
    float shownScrollbarValue_ = -1;
};

}  // namespace keyfall::ui
