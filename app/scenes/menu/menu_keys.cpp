/*
 * Turns key presses into a highlighted row in whichever song list is showing. Each update finds
 * that list, drops the highlight if the list has changed, applies the movement keys and repaints
 * the row cards. highlighted_ is an item index in the list, with -1 for none, and painted_ records
 * that cards still need clearing. Movement ends in move, which clamps the index and scrolls it
 * into view, and confirming goes to activate.
 */
#include "app/scenes/menu/menu_keys.h"

#include <algorithm>
#include <cmath>

#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_screen.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/input_field.h"

namespace keyfall::app {

using engine::Key;

namespace {

float viewportHeight(const ui::LoopVerticalList& list) {
    return ui::RectTransform::require(const_cast<engine::Object&>(list.object())).rect().height;
}

// The distance from one row's top to the next, so item i starts at i * stride.
float stride(const ui::LoopVerticalList& list) { return list.rowHeight + list.spacing; }

}  // namespace

MenuKeys::MenuKeys(MenuScreen screen) : screen_(std::move(screen)) {}

// The search panel is tested first and wins if both are active. Null means neither list is
// showing, and update then ignores the keys.
ui::LoopVerticalList* MenuKeys::shownList() const {
    const menu::CanvasController& canvas = *screen_.canvas;
    if (canvas.panelSearch->activeInHierarchy()) return screen_.searchList;
    if (canvas.panelHome->activeInHierarchy()) return screen_.songList;
    return nullptr;
}

void MenuKeys::update() {
    ui::LoopVerticalList* list = shownList();
    if (list != list_) {
        // The list left behind loses its highlight.
        highlighted_ = -1;
        // highlighted_ is already -1 here, so this pass gives the old list's cards their plain
        // colour.
        if (list_ != nullptr && painted_) showHighlight(*list_);
        painted_ = false;
        list_ = list;
    }
    if (list == nullptr) return;
    const engine::Input& in = input();
    ui::InputField& box = *screen_.searchBox;
    if (list == screen_.searchList && !box.isFocused() && !in.typedText().empty()) {
        // Typing anywhere on the search tab goes to the box; it takes this frame's text itself.
        if (ui::EventSystem* events = ui::EventSystem::current(engine())) events->setFocus(&box);
    }
    const int count = list->totalCount();
    // Counts the rows that fit whole: a view of 1000 with a stride of 210 gives 4. The minimum of
    // 1 keeps the page keys moving when the view is shorter than a row.
    const int page = std::max(1, static_cast<int>(std::floor(viewportHeight(*list) / stride(*list))));
    // Without a highlight this is one before the first visible item, so that Down or Up lands on
    // that item: with item 7 first, `from` is 6 and both keys go to 7.
    const int from = highlighted_ >= 0 ? highlighted_ : list->firstVisibleIndex() - 1;
    if (in.keyDown(Key::Down) || in.keyDown(Key::PadDown)) move(*list, from + 1);
    if (in.keyDown(Key::Up) || in.keyDown(Key::PadUp)) move(*list, highlighted_ >= 0 ? from - 1 : from + 1);
    if (in.keyDown(Key::PageDown)) turnPage(*list, page);
    if (in.keyDown(Key::PageUp)) turnPage(*list, -page);
    // In the search box, Home and End move its caret instead.
    if (in.keyDown(Key::Home) && !box.isFocused()) move(*list, 0);
    if (in.keyDown(Key::End) && !box.isFocused()) move(*list, count - 1);
    // The list may have shrunk under the highlight. With 3 items left, index 9 becomes 2; with
    // none left it becomes -1, which means no highlight.
    if (highlighted_ >= count) highlighted_ = count - 1;
    if (in.confirmPressed() && !box.isFocused() && highlighted_ >= 0) activate(*list);
    // Rows are painted while a highlight stands (they move under it as the list scrolls), and once more
    // when it goes.
    if (highlighted_ >= 0 || painted_) showHighlight(*list);
    painted_ = highlighted_ >= 0;
}

void MenuKeys::move(ui::LoopVerticalList& list, int to) {
    // An empty list must leave here, because std::clamp is undefined when its upper bound, -1,
    // lies below its lower bound.
    if (list.totalCount() == 0) return;
    highlighted_ = std::clamp(to, 0, list.totalCount() - 1);
    keepInView(list);
}

void MenuKeys::turnPage(ui::LoopVerticalList& list, int rows) {
    if (list.totalCount() == 0) return;
    // The view moves a screenful and the highlight with it, keeping its place on the screen.
    list.setScrollPosition(list.scrollPosition() + static_cast<float>(rows) * stride(list));
    // The first row wholly in view. The 0.01 absorbs rounding: a position of 3.004 strides still
    // gives row 3, where a plain ceil would give 4.
    const int firstWhole = static_cast<int>(std::ceil(list.scrollPosition() / stride(list) - 0.01f));
    move(list, highlighted_ >= 0 ? highlighted_ + rows : firstWhole);
}

// Scrolls no further than needed. With rows of 200, a stride of 210 and a view of 1000, item 6
// ends at 1460, so a list at 0 moves to 460.
void MenuKeys::keepInView(ui::LoopVerticalList& list) const {
    const float top = static_cast<float>(highlighted_) * stride(list);
    const float bottom = top + list.rowHeight;
    const float view = viewportHeight(list);
    if (top < list.scrollPosition()) {
        list.setScrollPosition(top);
    } else if (bottom > list.scrollPosition() + view) {
        list.setScrollPosition(bottom - view);
    }
}

void MenuKeys::showHighlight(ui::LoopVerticalList& list) const {
    for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
        if (auto* card = cell->object().getComponent<ui::Image>()) {
            card->color = cell->songIndex == highlighted_ ? menu_look::highlightCard : menu_look::card;
        }
    }
}

// Acts on the first active cell that shows the highlighted item, then returns, so one press acts
// once. If no cell shows it, nothing happens.
void MenuKeys::activate(ui::LoopVerticalList& list) const {
    for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
        if (!cell->object().activeInHierarchy() || cell->songIndex != highlighted_) continue;
        if (cell->normalPanel->activeInHierarchy()) {
            cell->btnController->playNotesClick();
            cell->btnController->startPlayingSong();
        } else {
            cell->buy();
        }
        return;
    }
}

}  // namespace keyfall::app
