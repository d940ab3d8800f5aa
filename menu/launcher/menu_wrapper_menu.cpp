#include <stdexcept>
#include <string>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/row_rules.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

// The launcher's side of the menu: the row that started a run is redrawn when the player is back,
// and every sixth finished run offers the rating prompt.
namespace keyfall::menu {

namespace {

// A part of a row by its path; the row template must hold it as a UI element.
engine::Object& rowPart(engine::Object& row, std::string_view path) {
    engine::Object* found = row.find(path);
    if (found == nullptr || found->getComponent<ui::RectTransform>() == nullptr)
        throw std::logic_error("a song row lacks its element " + std::string(path));
    return *found;
}

template <class T>
T& rowPartAs(engine::Object& row, std::string_view path) {
    T* component = rowPart(row, path).getComponent<T>();
    if (component == nullptr)
        throw std::logic_error("the song row's element " + std::string(path) + " is of another kind");
    return *component;
}

}  // namespace

void MenuWrapper::redrawPlayedRow() {
    // The run is over: a row kept past it would be redrawn after a later run from the sticky bar,
    // though by then it may show another song.
    const bool startedFromARow = itemClicked.has_value();
    itemClicked.reset();
    const catalog::SongInfoRef played = catalog::GameStats::getCurrentPlayingSong();
    catalog::SongInfoRef record = played ? catalog::DatabaseHelper::getInstance().getSongAt(played->songId) : nullptr;
    if (record && canvasController != nullptr) record = canvasController->records.share(record);
    if (record) redrawRowsShowing(record);
    if (canvasController == nullptr) return;
    if (startedFromARow) {
        canvasController->refreshCell();
    } else {
        canvasController->reinitAllSong();
    }
}

void MenuWrapper::redrawRowsShowing(const catalog::SongInfoRef& song) {
    if (canvasController == nullptr) return;
    // Every list's rows in use, the hidden tabs' included; a row back in its pool shows nothing.
    for (SongCell* cell : canvasController->object().findAllInChildren<SongCell>()) {
        if (!cell->object().activeSelf() || !cell->songInfo || cell->songInfo->songId != song->songId) continue;
        instantiateNormalItem(cell->songIndex, song, cell->object());
    }
}

void MenuWrapper::countRun() {
    if (canvasController == nullptr) return;
    canvasController->countPlayedSong += 1;
    if (canvasController->countPlayedSong > 5) {
        canvasController->showDialogRating();
        canvasController->countPlayedSong = 0;
    }
}

void MenuWrapper::instantiateNormalItem(int index, const catalog::SongInfoRef& info, engine::Object& row) {
    rowPart(row, "ItemLockedListTemplate").setActive(false);
    engine::Object& normal = rowPart(row, "ItemListTemplate");
    normal.setActive(true);
    rowPartAs<ui::Text>(normal, "TitlePanel/TitleText").text = info->songName;
    rowPartAs<ui::Text>(normal, "Score").text = std::to_string(info->bestScore);
    rowPartAs<ui::Text>(normal, "Number").text = std::to_string(index + 1);
    auto& play = rowPartAs<ButtonController>(normal, "ButtonWrapper/PlayButton");
    play.index = index;
    play.songInfo = info;
    engine::Object& customSpeed = rowPart(normal, "ButtonWrapper/PlayButtonCustomSpeed");
    customSpeed.setActive(info->speed != -1);
    if (info->speed != -1) {
        auto& custom = rowPartAs<ButtonController>(normal, "ButtonWrapper/PlayButtonCustomSpeed");
        custom.index = index;
        custom.songInfo = info;
    }
    engine::Object& stars = rowPart(normal, "Stars");
    const LevelSprites sprites{starHighLight, starNormal, crownHighlight, crownNormal};
    for (std::size_t slot = 0; slot < 3 && slot < stars.childCount(); ++slot) {
        auto* image = stars.child(slot).getComponent<ui::Image>();
        if (image == nullptr) throw std::logic_error("a star slot of a song row is no image");
        ui::show(*image, levelSlot(static_cast<int>(slot), info->numberStarsReach, sprites));
    }
}

void MenuWrapper::resetButton(engine::Object& row) {
    for (const char* path :
         {"ItemListTemplate/ButtonWrapper/PlayButton", "ItemListTemplate/ButtonWrapper/PlayButtonCustomSpeed"}) {
        if (auto* animator = rowPart(row, path).getComponent<engine::Animator>()) animator->reset();
    }
}

}  // namespace keyfall::menu
