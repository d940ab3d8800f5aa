#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::ui {

// Which way a scroll view's items run.
enum class ScrollAxis { Vertical, Horizontal };

// How a scroll view adapter lays its items out.
struct ScrollViewParams {
    ScrollAxis axis = ScrollAxis::Vertical;
    // Canvas units between neighbouring items.
    float spacing = 0;
    // Canvas units one wheel line moves the content.
    float scrollSensitivity = 100;
};

// One visible item: the root object that shows it and the index it shows; the adapter's owner builds
// the root when it first binds the holder.
class ScrollViewHolder {
public:
    virtual ~ScrollViewHolder() = default;
    engine::Object* root = nullptr;
    int itemIndex = -1;
};

// A scroll view over items of individual sizes that keeps view holders only for the items in view:
// those that leave it go to a pool and are bound again to the items that come in. It sits on the
// viewport (a RectMask is added if missing), does nothing until initialised, and asks the class that
// derives from it for each item's size along the axis, for new holders and to bind a holder's content.
// The content follows a dragging finger and the wheel, clamped to its ends. Scroll positions are in
// canvas units from the content's start (its top, or its left end).
class ScrollViewAdapter : public engine::Component, public DragHandler, public ScrollHandler {
public:
    // Lays the items out in the viewport as it measures now; a second call starts over.
    void initialize(const ScrollViewParams& params);
    bool isInitialized() const { return initialized_; }
    // Destroys every holder's root and leaves the adapter uninitialised.
    void dispose();

    int itemsCount() const { return static_cast<int>(sizes_.size()); }
    // Takes a new count, asks for every item's size and binds every holder in view again.
    virtual void changeItemsCount(int count);
    // Gives a visible item a new size and moves the items after it; answers the size taken, or -1 when
    // the item is not in view or the size is not positive.
    float requestChangeItemSizeAndUpdateLayout(int itemIndex, float size);
    // Scrolls so that an item starts at the viewport's start over `duration` seconds, as far as the
    // content allows; an index past the last item scrolls to the end. A drag or the wheel stops it.
    void smoothScrollTo(int itemIndex, float duration);
    // Measures the viewport again and lays the items out for its new size.
    void onViewportSizeChanged();

    // The holder that shows an item, or nullptr when the item is not in view.
    ScrollViewHolder* viewHolderOf(int itemIndex) const;
    // The holder whose root is the given object, or nullptr.
    ScrollViewHolder* viewHolderWithRoot(const engine::Object& root) const;
    // The holders in view, in item order.
    std::vector<ScrollViewHolder*> visibleViewHolders() const;

    float scrollPosition() const { return position_; }
    // Moves the content, clamped to its ends.
    void setScrollPosition(float position);
    float maxScrollPosition() const;

    void awake() override;
    void update() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

protected:
    // An item's length along the axis; asked when the count changes.
    virtual float itemSize(int itemIndex) = 0;
    virtual std::unique_ptr<ScrollViewHolder> createViewHolder() = 0;
    // Fills a holder for its `itemIndex`; builds its root under `viewport()` when it has none.
    virtual void updateViewHolder(ScrollViewHolder& holder) = 0;

    engine::Object& viewport() const { return object(); }
    const ScrollViewParams& params() const { return params_; }

private:
    struct SmoothScroll {
        float from;
        float to;
        float duration;
        float elapsed = 0;
    };

    float viewportLength() const;
    float contentLength() const;
    float itemStart(int itemIndex) const;
    // The first and last item indices in view; first > last when none is.
    std::pair<int, int> visibleRange() const;
    // Makes the holders in use exactly those in view, placed, binding the ones placed anew.
    void fill(bool rebindAll = false);
    std::unique_ptr<ScrollViewHolder> takeHolder(int itemIndex);
    void place(ScrollViewHolder& holder) const;
    void layoutStarts();

    ScrollViewParams params_;
    bool initialized_ = false;
    float viewportLength_ = 0;
    float position_ = 0;
    std::vector<float> sizes_;
    // Where each item starts along the axis, and one entry more for the content's end.
    std::vector<float> starts_;
    std::vector<std::unique_ptr<ScrollViewHolder>> visible_;
    std::vector<std::unique_ptr<ScrollViewHolder>> pool_;
    std::unique_ptr<SmoothScroll> smoothScroll_;
};

}  // namespace keyfall::ui
