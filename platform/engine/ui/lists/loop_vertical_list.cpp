/*
 * Scrolls a long list with a small set of row objects, reusing those that leave the view for the
 * indices that enter it. Drags, wheel, scrollbar and direct calls all end up in one clamped scroll
 * position, and fill() turns that position into rows: it retires, takes, places and then binds
 * them. The frame update reads the scrollbar first, then advances coasting or gliding, then fills.
 * Rows in use and pooled rows are separate lists of objects, and an object moves between them as
 * it is switched on or off.
 */
#include "platform/engine/ui/lists/loop_vertical_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/scroll_cell.h"
#include "platform/engine/ui/widgets/scrollbar.h"

namespace keyfall::ui {

using engine::Object;

// Leaves the rows alone; those past a smaller count are retired by the next fill(). The position
// is clamped at once, so scrollPosition() is valid before then.
void LoopVerticalList::setTotalCount(int count) {
    if (count < 0) throw std::invalid_argument("a list cannot hold " + std::to_string(count) + " items");
    totalCount_ = count;
    position_ = std::clamp(position_, 0.0f, maxScrollPosition());
}

void LoopVerticalList::refreshCells() {
    // If the list is inactive, fill() returns early and this flag stays set, so the rebinding
    // happens at the first fill that goes through.
    rebindPending_ = true;
    fill();
}

void LoopVerticalList::clearCells() {
    // Retires the rows here instead of through fill(), which does nothing while the list is
    // inactive.
    for (const Row& row : rows_) {
        row.object->setActive(false);
        pool_.push_back(row.object);
    }
    rows_.clear();
    totalCount_ = 0;
    position_ = 0;
    velocity_ = 0;
    gliding_ = false;
    rebindPending_ = false;
    showOnScrollbar();
}

void LoopVerticalList::scrollToIndex(int index) {
    if (index < 0 || index >= totalCount_) {
        throw std::out_of_range("item " + std::to_string(index) + " of a list of " + std::to_string(totalCount_));
    }
    setScrollPosition(static_cast<float>(index) * stride());
}

int LoopVerticalList::firstVisibleIndex() const {
    auto [first, last] = visibleRange();
    return first <= last ? first : -1;
}

void LoopVerticalList::setScrollPosition(float position) {
    // Without this, the next update would carry the content away from the position just set.
    velocity_ = 0;
    gliding_ = false;
    position_ = std::clamp(position, 0.0f, maxScrollPosition());
    fill();
}

float LoopVerticalList::maxScrollPosition() const { return std::max(0.0f, contentHeight() - viewportHeight()); }

void LoopVerticalList::awake() {
    // viewportHeight() and onDrag() use the rect transform unchecked, so it has to exist before
    // them. The mask hides the parts of the edge rows that stick out of the viewport.
    RectTransform::require(object());
    if (object().getComponent<RectMask>() == nullptr) object().addComponent<RectMask>();
}

void LoopVerticalList::start() { fill(); }

void LoopVerticalList::update() {
    // Comes first because a moved scrollbar ends any coasting or gliding, which the steps below
    // would otherwise still apply this frame.
    followScrollbar();
    float dt = time().deltaTime();
    if (dragging_ && dt > 0) {
        float frameVelocity = (position_ - positionLastFrame_) / dt;
        // Blends speeds over several frames so one jerky frame does not decide the coasting speed:
        // at dt 0.02 a frame speed of 500 counts for a fifth, taking 0 to 100.
        velocity_ = engine::lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
    } else if (!dragging_ && velocity_ != 0 && dt > 0) {
        velocity_ *= std::pow(decelerationRate, dt);
        // The decay alone only approaches zero, and isMoving() would go on reporting motion.
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        float coasted = position_ + velocity_ * dt;
        position_ = std::clamp(coasted, 0.0f, maxScrollPosition());
        // The content stops dead at its ends.
        if (position_ != coasted) velocity_ = 0;
    }
    if (gliding_ && !dragging_) glide(dt);
    fill();
    // Taken after this frame's movement, so the next update measures just what drags add in
    // between.
    positionLastFrame_ = position_;
}

void LoopVerticalList::glide(float dt) {
    // The count or the viewport may have changed since the notch that set the target.
    glideTarget_ = std::clamp(glideTarget_, 0.0f, maxScrollPosition());
    const float left = glideTarget_ - position_;
    // Under a canvas unit from the target the content stops there.
    if (std::fabs(left) < 1 || wheelGlide <= 0 || wheelGlide >= 1) {
        position_ = glideTarget_;
        gliding_ = false;
        return;
    }
    // Raising to a power of dt makes the glide independent of frame rate: with wheelGlide 0.5, 200
    // units left become 100 after one step of 0.1 s or two of 0.05 s.
    const float kept = std::pow(1 - wheelGlide, dt * 10);
    position_ = glideTarget_ - left * kept;
}

void LoopVerticalList::onPotentialDrag(const PointerEvent&) {
    velocity_ = 0;
    gliding_ = false;
}

void LoopVerticalList::onBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
    gliding_ = false;
    // Keeps movement from before the drag out of its first speed sample.
    positionLastFrame_ = position_;
}

void LoopVerticalList::onDrag(const PointerEvent& event) {
    const RectTransform& viewport = *object().getComponent<RectTransform>();
    // Converting both ends of the pointer's move turns screen pixels into viewport units, whatever
    // the canvas scale. Moving up gives a positive value, which scrolls further down the list.
    float moved = viewport.screenToLocal(event.position).y - viewport.screenToLocal(event.position - event.delta).y;
    position_ = std::clamp(position_ + moved, 0.0f, maxScrollPosition());
    fill();
}

void LoopVerticalList::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void LoopVerticalList::onScroll(const PointerEvent& event) {
    // Notches that come while the content still glides add to where it goes, so a quick turn of
    // the wheel carries it further and it slows only near the end of the burst.
    const float from = gliding_ ? glideTarget_ : position_;
    // Positive lines scroll towards the top: from 300 with a sensitivity of 100, -1 line aims at
    // 400, and another -1 during the glide aims at 500.
    const float target = std::clamp(from - event.scrollLines * scrollSensitivity, 0.0f, maxScrollPosition());
    if (wheelGlide <= 0) {
        setScrollPosition(target);
        return;
    }
    velocity_ = 0;
    glideTarget_ = target;
    gliding_ = true;
}

bool LoopVerticalList::takesWheelAt(engine::Vec2 screen, const engine::Object* hit) const {
    auto holds = [&](const engine::Object* area) {
        if (area == nullptr || !area->activeInHierarchy()) return false;
        const auto* rect = area->getComponent<RectTransform>();
        return rect != nullptr && rect->containsScreenPoint(screen);
    };
    if (!holds(&object()) && !holds(wheelArea)) return false;
    if (hit == nullptr) return true;
    auto within = [](const engine::Object* inner, const engine::Object* outer) {
        for (const engine::Object* o = inner; o != nullptr; o = o->parent()) {
            if (o == outer) return true;
        }
        return false;
    };
    if (within(hit, &object()) || (wheelArea != nullptr && within(hit, wheelArea))) return true;
    // Otherwise only a backdrop drawn before the list gives it the wheel, never a dialog drawn over it:
    // below their nearest common parent, the hit's branch must come first.
    for (const engine::Object* branch = &object(); branch->parent() != nullptr; branch = branch->parent()) {
        const engine::Object* common = branch->parent();
        for (const engine::Object* h = hit; h != nullptr; h = h->parent()) {
            if (h == common) return true;  // the hit holds the list
            // With siblings backdrop 0, the list's panel 1 and dialog 2, a hit on the backdrop
            // passes (0 < 1) and one on the dialog does not (2 < 1).
            if (h->parent() == common) return h->siblingIndex() < branch->siblingIndex();
        }
    }
    return false;
}

// The distance from one row's top to the next. Throwing here keeps visibleRange() from dividing by
// zero.
float LoopVerticalList::stride() const {
    if (rowHeight <= 0 || spacing < 0) {
        throw std::logic_error("list '" + object().name() + "' needs rows of some height");
    }
    return rowHeight + spacing;
}

float LoopVerticalList::viewportHeight() const { return object().getComponent<RectTransform>()->rect().height; }

float LoopVerticalList::contentHeight() const {
    // No gap follows the last row: 3 rows of 100 with spacing 10 take 320.
    return totalCount_ > 0 ? static_cast<float>(totalCount_) * stride() - spacing : 0.0f;
}

std::pair<int, int> LoopVerticalList::visibleRange() const {
    float view = viewportHeight();
    if (totalCount_ == 0 || view <= 0) return {0, -1};
    // A row is in view when it starts above the viewport's bottom and ends below its top.
    int first = static_cast<int>(std::floor((position_ - rowHeight) / stride())) + 1;
    // With rows of 100, spacing 10, position 250 and a view of 300, first is floor(150 / 110) + 1
    // = 2 and last is ceil(550 / 110) - 1 = 4; row 5 starts exactly at the bottom edge and stays
    // out.
    int last = static_cast<int>(std::ceil((position_ + view) / stride())) - 1;
    return {std::max(first, 0), std::min(last, totalCount_ - 1)};
}

void LoopVerticalList::fill() {
    if (object().scene() == nullptr || !object().activeInHierarchy()) return;
    position_ = std::clamp(position_, 0.0f, maxScrollPosition());
    // Named apart: clang 14, which builds the fuzz targets, cannot capture a structured binding.
    const std::pair<int, int> range = visibleRange();
    const int first = range.first;
    const int last = range.second;
    std::vector<Row> toBind;
    // Retiring before taking lets a row that just left serve an index that just came in.
    std::erase_if(rows_, [&](const Row& row) {
        if (row.index >= first && row.index <= last) return false;
        row.object->setActive(false);
        pool_.push_back(row.object);
        return true;
    });
    // Copied before new rows are added, since those join toBind below and would otherwise be bound
    // twice.
    if (std::exchange(rebindPending_, false)) toBind = rows_;
    for (int index = first; index <= last; ++index) {
        if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.index == index; })) continue;
        rows_.push_back({index, &takeRow()});
        toBind.push_back(rows_.back());
    }
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
    for (const Row& row : rows_) place(row);
    showOnScrollbar();
    std::sort(toBind.begin(), toBind.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
    // Bound last, from a copy: a row's binding may call back into the list.
    for (const Row& row : toBind) bind(row);
}

Object& LoopVerticalList::takeRow() {
    if (!pool_.empty()) {
        Object* row = pool_.back();
        pool_.pop_back();
        row->setActive(true);
        return *row;
    }
    if (!rowTemplate) throw std::logic_error("list '" + object().name() + "' has no row template");
    Object& row = engine().scene().instantiate(rowTemplate, &object());
    if (row.getComponent<RectTransform>() == nullptr) {
        throw std::logic_error("rows of list '" + object().name() + "' need a rect transform on their root");
    }
    row.setActive(true);
    return row;
}

void LoopVerticalList::place(const Row& row) const {
    RectTransform& rect = *row.object->getComponent<RectTransform>();
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, rowHeight});
    // The anchors and pivot are on the top edge, so positive is above it: at position 250 and
    // stride 110, row 2 sits 30 above the top and row 3 sits 80 below.
    rect.setAnchoredPosition({0, position_ - static_cast<float>(row.index) * stride()});
}

void LoopVerticalList::bind(const Row& row) {
    for (const auto& component : row.object->components()) {
        if (auto* cell = dynamic_cast<ScrollCell*>(component.get())) cell->ScrollCellIndex(row.index);
    }
}

void LoopVerticalList::showOnScrollbar() {
    if (scrollbar == nullptr) return;
    float content = contentHeight();
    scrollbar->setSize(content > 0 ? std::min(1.0f, viewportHeight() / content) : 1.0f);
    float max = maxScrollPosition();
    float fromTop = max > 0 ? position_ / max : 0.0f;
    // For content 1000, view 250 and position 300 the value is 300 / 750 = 0.4 from the top, or
    // 0.6 on a bar that runs the other way.
    scrollbar->setValueWithoutNotify(scrollbar->direction == Scrollbar::Direction::TopToBottom ? fromTop : 1 - fromTop);
    // Read back from the bar, so followScrollbar() compares with exactly what it holds and takes a
    // difference as a move made elsewhere.
    shownScrollbarValue_ = scrollbar->value();
}

void LoopVerticalList::followScrollbar() {
    if (scrollbar == nullptr || scrollbar->value() == shownScrollbarValue_) return;
    float value = scrollbar->value();
    float fromTop = scrollbar->direction == Scrollbar::Direction::TopToBottom ? value : 1 - value;
    setScrollPosition(fromTop * maxScrollPosition());
}

}  // namespace keyfall::ui
