#pragma once

#include "app/scenes/menu/menu_screen.h"
#include "platform/engine/objects/component.h"

namespace keyfall::ui {
class LoopVerticalList;
}

namespace keyfall::app {

// The desktop's keys in the menu: Up, Down, Page Up, Page Down, Home and End move a highlighted row
// of the shown list and keep it in view; Return plays it, or buys it when it is locked; typing on the
// search tab goes to the search box.
class MenuKeys : public engine::Component {
public:
    explicit MenuKeys(MenuScreen screen);

    void update() override;
    // The item the keys have moved to in the shown list, or -1 before the first key.
    int highlighted() const { return highlighted_; }

private:
    ui::LoopVerticalList* shownList() const;
    void move(ui::LoopVerticalList& list, int to);
    void turnPage(ui::LoopVerticalList& list, int rows);
    void keepInView(ui::LoopVerticalList& list) const;
    void showHighlight(ui::LoopVerticalList& list) const;
    void activate(ui::LoopVerticalList& list) const;

    MenuScreen screen_;
    ui::LoopVerticalList* list_ = nullptr;
    int highlighted_ = -1;
    // Whether rows of the shown list carry the highlight's colour.
    bool painted_ = false;
};

}  // namespace keyfall::app
