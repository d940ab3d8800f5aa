/*
 * Keeps view holders only for the stretch of items the viewport shows and reuses pooled ones as
 * the position moves. Item sizes are summed into start offsets, the scroll position and viewport
 * length pick an index range from those, and fill() trades holders between the visible list and
 * the pool to match that range. Initialising, a new count, a new item size, a viewport resize and
 * a scroll movement all end in fill(), which keeps position, range and placement in step.
 * initialize() has to come before changeItemsCount(), which supplies the items.
 */
#include "platform/engine/ui/lists/scroll_view_adapter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::ui {

using engine::Object;

void ScrollViewAdapter::initialize(const ScrollViewParams& params) {
    if (params.spacing < 0) throw std::invalid_argument("a scroll view's spacing cannot be negative");
    // The spacing is checked before this, so a rejected call leaves the current items as they
    // were.
    dispose();
    params_ = params;
    // fill() does nothing until this is set, and viewportLength() reads the axis from params_, so
    // both are assigned before measuring and filling.
    initialized_ = true;
    viewportLength_ = viewportLength();
    fill();
}

void ScrollViewAdapter::dispose() {
    for (auto* holders : {&visible_, &pool_}) {
        for (const auto& holder : *holders) {
            // Roots are destroyed through the scene; without one, the holders are dropped and
            // their roots left alone.
            if (holder->root != nullptr && object().scene() != nullptr) object().scene()->destroy(*holder->root);
        }
        holders->clear();
    }
    sizes_.clear();
    starts_.clear();
    smoothScroll_.reset();
    position_ = 0;
    initialized_ = false;
}

void ScrollViewAdapter::changeItemsCount(int count) {
    if (!initialized_) throw std::logic_error("scroll view '" + object().name() + "' is not initialised");
    if (count < 0) throw std::invalid_argument("a scroll view cannot hold " + std::to_string(count) + " items");
    sizes_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float size = itemSize(i);
        // Positive sizes with a spacing of at least zero keep starts_ strictly ascending, which
        // the binary searches in visibleRange() depend on.
        if (size <= 0) {
            throw std::logic_error("item " + std::to_string(i) + " of scroll view '" + object().name() +
                                   "' has no size");
        }
        sizes_[static_cast<std::size_t>(i)] = size;
    }
    layoutStarts();
    // An index may now stand for another item, so holders that stay in view are bound again too.
    fill(true);
}

float ScrollViewAdapter::requestChangeItemSizeAndUpdateLayout(int itemIndex, float size) {
    // Only indices in view have a holder, so finding one also proves that the index is within
    // sizes_.
    if (size <= 0 || viewHolderOf(itemIndex) == nullptr) return -1;
    sizes_[static_cast<std::size_t>(itemIndex)] = size;
    layoutStarts();
    fill();
    return size;
}

void ScrollViewAdapter::smoothScrollTo(int itemIndex, float duration) {
    if (itemIndex < 0) throw std::out_of_range("a scroll view has no item " + std::to_string(itemIndex));
    if (sizes_.empty()) return;
    // Items near the end cannot reach the viewport's start: with content 320 long and a viewport
    // of 150, the furthest position is 170, so an item starting at 220 gives a target of 170.
    float target = std::min(itemStart(std::min(itemIndex, itemsCount() - 1)), maxScrollPosition());
    if (duration <= 0) {
        smoothScroll_.reset();
        setScrollPosition(target);
        return;
    }
    // Starts from the current position and replaces a scroll already under way; update() does the
    // moving.
    smoothScroll_ = std::make_unique<SmoothScroll>(SmoothScroll{position_, target, duration});
}

void ScrollViewAdapter::onViewportSizeChanged() {
    viewportLength_ = viewportLength();
    fill();
}

ScrollViewHolder* ScrollViewAdapter::viewHolderOf(int itemIndex) const {
    for (const auto& holder : visible_) {
        if (holder->itemIndex == itemIndex) return holder.get();
    }
    return nullptr;
}

ScrollViewHolder* ScrollViewAdapter::viewHolderWithRoot(const Object& root) const {
    for (const auto& holder : visible_) {
        if (holder->root == &root) return holder.get();
    }
    return nullptr;
}

std::vector<ScrollViewHolder*> ScrollViewAdapter::visibleViewHolders() const {
    std::vector<ScrollViewHolder*> holders;
    for (const auto& holder : visible_) holders.push_back(holder.get());
    return holders;
}

void ScrollViewAdapter::setScrollPosition(float position) {
    position_ = std::clamp(position, 0.0f, maxScrollPosition());
    fill();
}

float ScrollViewAdapter::maxScrollPosition() const { return std::max(0.0f, contentLength() - viewportLength_); }

void ScrollViewAdapter::awake() {
    RectTransform::require(object());
    if (object().getComponent<RectMask>() == nullptr) object().addComponent<RectMask>();
}

void ScrollViewAdapter::update() {
    if (!initialized_ || !smoothScroll_) return;
    SmoothScroll& scroll = *smoothScroll_;
    scroll.elapsed += time().deltaTime();
    // The cap makes the last step land on the target even when a long frame overshoots the
    // duration.
    float t = std::min(1.0f, scroll.elapsed / scroll.duration);
    float position = engine::lerp(scroll.from, scroll.to, engine::applyEase(engine::Ease::InOutQuad, t));
    // The position is worked out before this because the reset destroys the object that `scroll`
    // refers to.
    if (t >= 1) smoothScroll_.reset();
    setScrollPosition(position);
}

void ScrollViewAdapter::onBeginDrag(const PointerEvent&) { smoothScroll_.reset(); }

void ScrollViewAdapter::onDrag(const PointerEvent& event) {
    if (!initialized_) return;
    const RectTransform& view = *object().getComponent<RectTransform>();
    // Both points are converted to local space before subtracting, which turns the screen movement
    // into the view's own units.
    engine::Vec2 moved = view.screenToLocal(event.position) - view.screenToLocal(event.position - event.delta);
    // Content under the finger follows it: up or left moves on towards the end.
    setScrollPosition(position_ + (params_.axis == ScrollAxis::Vertical ? moved.y : -moved.x));
}

void ScrollViewAdapter::onScroll(const PointerEvent& event) {
    if (!initialized_) return;
    smoothScroll_.reset();
    // Positive lines move towards the start: one line at a sensitivity of 100 takes position 250
    // to 150.
    setScrollPosition(position_ - event.scrollLines * params_.scrollSensitivity);
}

float ScrollViewAdapter::viewportLength() const {
    engine::Rect rect = object().getComponent<RectTransform>()->rect();
    return params_.axis == ScrollAxis::Vertical ? rect.height : rect.width;
}

// The last entry of starts_ includes a spacing after the final item, which is not part of the
// content. The empty check also covers the time before any layout, when starts_ has no last entry.
float ScrollViewAdapter::contentLength() const { return sizes_.empty() ? 0.0f : starts_.back() - params_.spacing; }

float ScrollViewAdapter::itemStart(int itemIndex) const { return starts_[static_cast<std::size_t>(itemIndex)]; }

// Three items of 100 with spacing 10 give starts 0, 110, 220 and 330. At position 105 with a
// viewport of 150, the first start above 115 is entry 2, so the first item in view is 1; no item
// starts at or after 255, so the last is 2. Adding the spacing to the position compares it with
// item ends, which lie one spacing before the next start.
std::pair<int, int> ScrollViewAdapter::visibleRange() const {
    if (sizes_.empty() || viewportLength_ <= 0) return {0, -1};
    // An item is in view when it ends past the viewport's start and starts before its end.
    auto endsPast = std::upper_bound(starts_.begin() + 1, starts_.end(), position_ + params_.spacing);
    auto startsBefore = std::lower_bound(starts_.begin(), starts_.end() - 1, position_ + viewportLength_);
    int first = static_cast<int>(endsPast - starts_.begin()) - 1;
    int last = static_cast<int>(startsBefore - starts_.begin()) - 1;
    return {first, std::min(last, itemsCount() - 1)};
}

void ScrollViewAdapter::fill(bool rebindAll) {
    if (!initialized_ || object().scene() == nullptr) return;
    // Content or viewport may have changed size since the position was set, so it is clamped again
    // before the range is taken.
    position_ = std::clamp(position_, 0.0f, maxScrollPosition());
    const std::pair<int, int> range = visibleRange();
    const int first = range.first;
    const int last = range.second;
    std::vector<ScrollViewHolder*> toBind;
    // Holders out of range go to the pool before new ones are taken, so the loop below can reuse
    // them at once. An empty range of 0 to -1 pools them all.
    std::erase_if(visible_, [&](std::unique_ptr<ScrollViewHolder>& holder) {
        if (holder->itemIndex >= first && holder->itemIndex <= last) return false;
        if (holder->root != nullptr) holder->root->setActive(false);
        holder->itemIndex = -1;
        pool_.push_back(std::move(holder));
        return true;
    });
    if (rebindAll) {
        for (const auto& holder : visible_) toBind.push_back(holder.get());
    }
    for (int index = first; index <= last; ++index) {
        if (viewHolderOf(index) != nullptr) continue;
        visible_.push_back(takeHolder(index));
        toBind.push_back(visible_.back().get());
    }
    // Sorting moves only the owning pointers, so the raw pointers in toBind stay valid.
    std::sort(visible_.begin(), visible_.end(),
              [](const auto& a, const auto& b) { return a->itemIndex < b->itemIndex; });
    // Binding may be what builds the root, so the root is checked after it and before place()
    // relies on it.
    for (ScrollViewHolder* holder : toBind) {
        updateViewHolder(*holder);
        Object* root = holder->root;
        if (root == nullptr || root->parent() != &object() || root->getComponent<RectTransform>() == nullptr) {
            throw std::logic_error("items of scroll view '" + object().name() +
                                   "' need a root with a rect transform under the viewport");
        }
    }
    // Holders that were not bound again are placed too, since a scroll or a size change shifts
    // them as well.
    for (const auto& holder : visible_) place(*holder);
}

std::unique_ptr<ScrollViewHolder> ScrollViewAdapter::takeHolder(int itemIndex) {
    std::unique_ptr<ScrollViewHolder> holder;
    if (pool_.empty()) {
        holder = createViewHolder();
    } else {
        holder = std::move(pool_.back());
        pool_.pop_back();
        if (holder->root != nullptr) holder->root->setActive(true);
    }
    // Set before the holder is bound, as updateViewHolder() reads the index to know what to show.
    holder->itemIndex = itemIndex;
    return holder;
}

void ScrollViewAdapter::place(ScrollViewHolder& holder) const {
    RectTransform& rect = *holder.root->getComponent<RectTransform>();
    float size = sizes_[static_cast<std::size_t>(holder.itemIndex)];
    // Relative to the viewport's start: an item starting at 110 with the position at 105 sits 5
    // units in, and one partly scrolled out gets a negative offset.
    float offset = itemStart(holder.itemIndex) - position_;
    if (params_.axis == ScrollAxis::Vertical) {
        // Stretches the item across the viewport's width and hangs it by its top edge; the other
        // branch does the same by the left edge.
        rect.setAnchors({0, 1}, {1, 1});
        rect.setPivot({0.5f, 1});
        rect.setSizeDelta({0, size});
        rect.setAnchoredPosition({0, -offset});
    } else {
        rect.setAnchors({0, 0}, {0, 1});
        rect.setPivot({0, 0.5f});
        rect.setSizeDelta({size, 0});
        rect.setAnchoredPosition({offset, 0});
    }
}

void ScrollViewAdapter::layoutStarts() {
    // Sizes 100 and 50 with spacing 10 give 0, 110 and 170.
    starts_.assign(sizes_.size() + 1, 0.0f);
    for (std::size_t i = 0; i < sizes_.size(); ++i) starts_[i + 1] = starts_[i] + sizes_[i] + params_.spacing;
}

}  // namespace keyfall::ui
