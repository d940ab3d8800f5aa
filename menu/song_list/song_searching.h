#pragma once

#include <vector>

#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}
namespace keyfall::ui {
class InputField;
class LoopVerticalList;
}  // namespace keyfall::ui

namespace keyfall::menu {

class CanvasController;

// The search tab: every change of the search box filters the menu's songs by title into `newList`,
// which the search list's rows show by index.
class SongSearching : public engine::Component {
public:
    // Set by the scene.
    ui::InputField* tmpInput = nullptr;
    CanvasController* canvasController = nullptr;
    // The songs found, in catalog order: the same records as the menu's list, so a purchase made
    // from a result row shows in every list.
    std::vector<catalog::SongInfoRef> newList;
    ui::LoopVerticalList* listview = nullptr;
    // The notice that nothing was found.
    engine::Object* emptyText = nullptr;

    void start() override;
    // Filters the menu's songs by the search box's current text and shows the results from the top.
    void ValueChangeCheck();
};

}  // namespace keyfall::menu
