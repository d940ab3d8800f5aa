/*
 * Filters the menu's songs into the list that the search rows read by index. Each change of the
 * text rebuilds that list from the full one, so deleting letters brings songs back.
 */
#include "menu/song_list/song_searching.h"

#include <string>

#include "menu/screens/canvas_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/unicode/text_matching.h"

namespace keyfall::menu {

void SongSearching::start() {
    // The text passed with the event is not used: the box's own text is read when filtering.
    tmpInput->onValueChanged.addListener([this](const std::string&) { ValueChangeCheck(); });
    // Copies the references, not the songs, so later filtering leaves the menu's own list whole.
    newList = *canvasController->songs;
    listview->setTotalCount(static_cast<int>(newList.size()));
    listview->refreshCells();
}

void SongSearching::ValueChangeCheck() {
    const std::string& query = tmpInput->text();
    // The cells go before the list they index is emptied, and return only once the new count is
    // set.
    listview->clearCells();
    newList.clear();
    for (const catalog::SongInfoRef& song : *canvasController->songs) {
        if (unicode::containsIgnoringCase(song->songName, query)) newList.push_back(song);
    }
    log().info("Value Changed " + query + " size found " + std::to_string(newList.size()));
    if (emptyText != nullptr) emptyText->setActive(newList.empty());
    listview->setTotalCount(static_cast<int>(newList.size()));
    listview->refreshCells();
}

}  // namespace keyfall::menu
