/*
 * Binds a list row to a song and draws it. ScrollCellIndex asks the subclass for its list, keeps
 * the song and index found there, draws the normal or locked face, then adds length and
 * difficulty. Buying from the locked face updates the shared record and redraws the same row as
 * normal. Widgets may be missing from a row template, so they are checked before use.
 */
#include "menu/song_list/scroll_index_callback.h"

#include <stdexcept>
#include <string>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/row_rules.h"
#include "menu/song_list/song_searching.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

using catalog::SongInfo;
using catalog::SongInfoRef;

namespace {

void setText(ui::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}

// By the panel's own flag: a row may be bound while its list is hidden.
void showPanel(engine::Object* panel, bool shown) {
    if (panel != nullptr && panel->activeSelf() != shown) panel->setActive(shown);
}

}  // namespace

void SongCell::awake() { songTrailerController = object().findInParents<SongTrailerController>(); }

void SongCell::ScrollCellIndex(int idx) {
    const std::vector<SongInfoRef>* list = songList();
    if (list == nullptr) throw std::logic_error("a song row is bound outside the owner of its list");
    // The negative test comes first, because the cast would turn -1 into a huge index. With three
    // songs, index 3 is already past the end.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list->size()) {
        // The row keeps its previous song, index and looks. This can matter to search rows, whose
        // list shrinks as the query changes.
        if (keepsRowPastTheEnd()) return;
        throw std::logic_error("a song row is bound past the end of its list");
    }
    songIndex = idx;
    songInfo = (*list)[static_cast<std::size_t>(idx)];
    // A song that costs nothing plays whatever its record says.
    if (songInfo->scoreUnlock == 0 || songInfo->isUnlock) {
        instantiateNormalItem(idx, songInfo);
    } else {
        instantiateLockedItem(idx, songInfo);
    }
    // Figures do not depend on the face, so they are drawn once after either one.
    showFigures(*songInfo);
}

// Figures are looked up by asset name, not by song id. Without an entry the length is blanked and
// the notes are hidden, so a reused row keeps nothing of its previous song.
void SongCell::showFigures(const SongInfo& song) {
    const std::optional<catalog::SongFigure> figure = catalog::SongFigures::current().of(song.assetName);
    setText(lengthText, figure ? catalog::SongFigures::lengthText(figure->seconds) : "");
    const std::optional<int> notes =
        figure ? catalog::SongFigures::difficultyNotes(figure->tilesPerSecond) : std::nullopt;
    for (std::size_t slot = 0; slot < difficultyNotes.size(); ++slot) {
        ui::Image* note = difficultyNotes[slot];
        if (note == nullptr) continue;
        note->setEnabled(notes.has_value());
        // With a difficulty of 2, slots 0 and 1 are lit and the rest are unlit.
        if (notes) ui::show(*note, static_cast<int>(slot) < *notes ? difficultyLit : difficultyUnlit);
    }
}

// The temporary set only refers to this row's own sprites, so the reference levelSlot returns is
// still valid when it is copied into the result.
ui::Sprite SongCell::slotSprite(int slot, int level) const {
    return levelSlot(slot, level, {starHighLight, starNormal, crownHighlight, crownNormal});
}

void SongCell::instantiateNormalItem(int index, const SongInfoRef& info) {
    showPanel(normalPanel, true);
    showPanel(lockedPanel, false);
    for (int slot = 0; slot < 3; ++slot) {
        if (ui::Image* image = stars[static_cast<std::size_t>(slot)])
            ui::show(*image, slotSprite(slot, info->numberStarsReach));
    }
    setText(normalTitleText, info->songName);
    setText(normalScore, std::to_string(info->bestScore));
    // The play button acts on its own copy of the binding, so it must be given the song and index
    // at every bind, or it would launch the row's previous song.
    if (btnController != nullptr) {
        btnController->songInfo = info;
        btnController->index = index;
    }
    // Positions are shown from 1, so index 0 reads "1".
    setText(normalOrder, std::to_string(index + 1));
}

void SongCell::instantiateLockedItem(int index, const SongInfoRef& info) {
    showPanel(normalPanel, false);
    showPanel(lockedPanel, true);
    // Any currency other than diamonds gets the notes picture.
    if (lockedImg != nullptr) ui::show(*lockedImg, info->typeUnlock == SongInfo::TYPE_DIAMOND ? diamond : notes);
    setText(lockedTitleText, info->songName);
    if (script != nullptr) {
        script->parent = rect;
        script->songInfo = info;
        script->index = index;
    }
    // The preview button has its own controller, separate from the buy button's, and needs the
    // song as well.
    if (trailerPlayButton != nullptr) trailerPlayButton->songInfo = info;
    setText(lockedOrder, std::to_string(index + 1));
    setText(lockedPointUnlocked, std::to_string(info->scoreUnlock));
    showPreviewButton(*info);
}

// A row can be bound while its song's preview is already playing, for example after scrolling away
// and back, so the picture is chosen from the player's state and not from the last click.
void SongCell::showPreviewButton(const SongInfo& song) {
    if (trailerButtonCpn == nullptr) return;
    ui::Image* image = ui::pictureOf(*trailerButtonCpn);
    const bool playing = SongTrailerController::isSongTrailerPlaying(song);
    if (image != nullptr) ui::show(*image, playing ? pause : play);
    // This row now shows the playing preview: the player resets its image when the preview stops.
    if (playing && songTrailerController != nullptr) songTrailerController->btnPlay = trailerButtonCpn;
}

void SongCell::buy() {
    const std::int64_t score = catalog::GameStats::getTotalScore();
    const std::int64_t diamonds = catalog::GameStats::getTotalDiamonds();
    if (!songInfo || songInfo->isUnlock) return;
    // A reference of its own keeps this purchase on one record, even if the row is bound to
    // another song by something called below.
    const SongInfoRef song = songInfo;
    auto* menu = object().findInParents<MenuController>();
    if (!canPay(*song, score, diamonds)) {
        if (menu != nullptr) menu->showDialog();
        return;
    }
    // The record first: a crash before the charge leaves a song bought for free, never a charge
    // for a song that is still locked.
    song->isUnlock = true;
    catalog::DatabaseHelper::getInstance().updateSongInfo(*song);
    if (menu != nullptr) menu->updateDiamondOrNotes(*song);
    // Redraws at once, without waiting for the list to bind the row again, and hands the song to
    // the play button.
    instantiateNormalItem(songIndex, song);
    if (auto* canvas = object().findInParents<CanvasController>()) {
        if (song->typeUnlock == SongInfo::TYPE_DIAMOND) {
            canvas->slideOutDiamond();
        } else {
            canvas->slideOutNotes();
        }
    }
}

// The list still belongs to the canvas. A null result, from a missing canvas or a missing list,
// makes ScrollCellIndex throw.
const std::vector<SongInfoRef>* ScrollIndexCallback1::songList() const {
    auto* canvas = object().findInParents<CanvasController>();
    return canvas != nullptr ? canvas->songs.get() : nullptr;
}

const std::vector<SongInfoRef>* ScrollIndexCallbackSearching::songList() const {
    auto* search = object().findInParents<SongSearching>();
    return search != nullptr ? &search->newList : nullptr;
}

}  // namespace keyfall::menu
