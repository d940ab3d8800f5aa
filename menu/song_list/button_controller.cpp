/*
 * Turns clicks on a list row into playing, previewing or buying its song. The row's binding code
 * sets the song and index, and awake looks up the menu, canvas and preview player among the
 * ancestors. Play, preview and buy do nothing while no song is bound. The bound record is shared,
 * so a flag set here shows wherever the same record is held.
 */
#include "menu/song_list/button_controller.h"

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "gameplay/click_melody/song_controller.h"
#include "gameplay/field/rectangle_parent.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/row_rules.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"

namespace keyfall::menu {

using catalog::GameStats;
using catalog::SongInfo;

void ButtonController::awake() {
    // Found before the row's first frame: a list may bind a row, and a player press it, before then.
    script = object().findInParents<MenuController>();
    canvas = object().findInParents<CanvasController>();
    songTrailerController = object().findInParents<SongTrailerController>();
}

// The preview is reset and the current song set before the launch, so the play scene finds its
// song already chosen.
void ButtonController::startPlayingSong() {
    if (!songInfo) return;
    if (songTrailerController != nullptr) songTrailerController->Reset();
    songInfo->isPlayCustomSpeedMode = false;
    GameStats::setCurrentPlayingSong(songInfo);
    gameplay::RectangleParent::isGameOver = false;
    startPlayScene();
}

void ButtonController::startPlayScene() {
    auto* launcher = object().findInParents<MenuWrapper>();
    if (launcher == nullptr || !songInfo) return;
    // The clicked row is noted before the launch, so the launcher already knows it when the scene
    // starts.
    launcher->itemClicked.emplace(parent, index, songInfo);
    launcher->startPlayScene(songInfo);
}

void ButtonController::downloadSongTrailer() {
    if (songTrailerController == nullptr || !songInfo) return;
    // The spinner appears only when the click will start a preview; a click on the playing one
    // stops it and has nothing to load.
    if (!SongTrailerController::isSongTrailerPlaying(*songInfo) && circleLoading != nullptr)
        circleLoading->setActive(true);
    songTrailerController->doDownloadFile(songInfo, object().getComponent<ui::Button>(), circleLoading);
}

void ButtonController::buy() {
    const std::int64_t score = GameStats::getTotalScore();
    const std::int64_t diamonds = GameStats::getTotalDiamonds();
    // An unlocked song is never charged again, so a second click on buy ends here.
    if (!songInfo || songInfo->isUnlock) return;
    if (!canPay(*songInfo, score, diamonds)) {
        if (script != nullptr) script->showDialog();
        return;
    }
    replaceItemParent();
    if (canvas == nullptr) return;
    if (songInfo->typeUnlock == SongInfo::TYPE_DIAMOND) {
        canvas->slideOutDiamond();
    } else {
        canvas->slideOutNotes();
    }
}

// Needs a bound song, which buy has checked. The unlock is stored before the menu is told of the
// purchase.
void ButtonController::replaceItemParent() {
    songInfo->isUnlock = true;
    catalog::DatabaseHelper::getInstance().updateSongInfo(*songInfo);
    if (script != nullptr && parent != nullptr) script->BuyItem(songInfo, *parent);
}

void ButtonController::playNotesClick() { gameplay::SongController::getInstance().playNoteSAccordingClick(*this); }

}  // namespace keyfall::menu
