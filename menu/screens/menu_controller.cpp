/*
 * Keeps the menu's sticky song and carries out purchases. start picks the song and hands it to
 * GameStats, from where playStickySong takes it back before asking the launcher among the parents
 * to run it. BuyItem charges the price and then swaps the row's locked face for the normal one,
 * which it fills part by part. Scene fields such as the texts may be unset and are skipped,
 * whereas a part missing from a row throws.
 */
#include "menu/screens/menu_controller.h"

#include <string>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/dialog_controller.h"
#include "menu/song_list/button_controller.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

using catalog::GameStats;
using catalog::SongInfo;
using catalog::SongInfoRef;

namespace {

// The older layout's rows name their parts; a part that is missing is a broken template.
engine::Object& part(engine::Object& row, std::string_view path) {
    engine::Object* found = row.find(path);
    if (found == nullptr) throw std::logic_error("a song row lacks its part " + std::string(path));
    return *found;
}

// A missing part and a part without a text throw different messages, so the error tells which of
// the two is wrong in the template.
void setPartText(engine::Object& row, std::string_view path, const std::string& value) {
    auto* text = part(row, path).getComponent<ui::Text>();
    if (text == nullptr) throw std::logic_error("the song row's part " + std::string(path) + " holds no text");
    text->text = value;
}

ButtonController& partButton(engine::Object& row, std::string_view path) {
    auto* controller = part(row, path).getComponent<ButtonController>();
    if (controller == nullptr) throw std::logic_error("the song row's part " + std::string(path) + " is no button");
    return *controller;
}

}  // namespace

void MenuController::awake() { showTotals(); }

void MenuController::showTotals() {
    if (scoreStats != nullptr) scoreStats->text = std::to_string(GameStats::getTotalScore());
    if (diamondStats != nullptr) diamondStats->text = std::to_string(GameStats::getTotalDiamonds());
}

void MenuController::start() {
    auto& store = catalog::DatabaseHelper::getInstance();
    // Gives an empty reference when no such song is stored, which leads to the first unlocked one.
    SongInfoRef song = store.getSongAt(GameStats::getLastestPlayingSongId());
    if (!song) {
        std::vector<SongInfoRef> unlocked = store.getUnlockSongs();
        // With nothing unlocked there is no sticky song: songInfo stays empty and the bar keeps
        // the text from the scene.
        if (unlocked.empty()) return;
        song = unlocked.front();
    }
    // The sticky song is the record the lists show, so that a run from the bar changes what they show.
    if (auto* canvas = object().findInParents<CanvasController>()) song = canvas->records.share(song);
    // Has to follow the exchange for the shared record, or a run would work on a different record
    // from the one the lists show.
    GameStats::setCurrentPlayingSong(song);
    showStickySong(song);
}

// An empty reference clears songInfo but leaves the old title standing.
void MenuController::showStickySong(const SongInfoRef& song) {
    songInfo = song;
    if (stickSongText != nullptr && song) stickSongText->text = song->songName;
}

void MenuController::showDialog() {
    if (dialogScript != nullptr) dialogScript->showDialog();
}

void MenuController::playStickySong() {
    // Asks GameStats again, since the current song may have changed after start chose one.
    songInfo = GameStats::getCurrentPlayingSong();
    if (!songInfo) return;
    startPlayScene();
    gameplay::RectangleParent::isGameOver = false;
}

// Passes on whatever songInfo holds, and does nothing when no launcher is among the parents.
void MenuController::startPlayScene() {
    if (auto* launcher = object().findInParents<MenuWrapper>()) launcher->startPlayScene(songInfo);
}

// A price of 30 is passed to GameStats as a change of -30. The cast stands before the minus sign
// so that the negation is done in 64 bits. A song with any other unlock type costs nothing, and
// neither total is touched.
void MenuController::updateDiamondOrNotes(const SongInfo& song) {
    if (song.typeUnlock == SongInfo::TYPE_DIAMOND) {
        GameStats::setTotalDiamonds(-static_cast<std::int64_t>(song.scoreUnlock));
        if (diamondStats != nullptr) diamondStats->text = std::to_string(GameStats::getTotalDiamonds());
    } else if (song.typeUnlock == SongInfo::TYPE_SCORE) {
        GameStats::setTotalScore(-static_cast<std::int64_t>(song.scoreUnlock));
        if (scoreStats != nullptr) scoreStats->text = std::to_string(GameStats::getTotalScore());
    }
}

// `info` must not be empty, as it is dereferenced at once. `rectParent` is the whole row, which
// holds both the locked and the normal face.
void MenuController::BuyItem(const SongInfoRef& info, engine::Object& rectParent) {
    updateDiamondOrNotes(*info);
    part(rectParent, "ItemLockedListTemplate").setActive(false);
    engine::Object& normal = part(rectParent, "ItemListTemplate");
    normal.setActive(true);
    reinstantiateNormalItem(info, normal);
}

void MenuController::reinstantiateNormalItem(const SongInfoRef& info, engine::Object& rect) {
    setPartText(rect, "TitlePanel/TitleText", info->songName);
    setPartText(rect, "Score", std::to_string(info->bestScore));
    // The button keeps the song itself, not the row's number, so a press needs no lookup.
    partButton(rect, "ButtonWrapper/PlayButton").songInfo = info;
    engine::Object& customSpeed = part(rect, "ButtonWrapper/PlayButtonCustomSpeed");
    // A speed of -1 marks a song without a custom speed, so its second button is hidden and gets
    // no song.
    if (info->speed == -1) {
        customSpeed.setActive(false);
    } else {
        partButton(rect, "ButtonWrapper/PlayButtonCustomSpeed").songInfo = info;
    }
    // The older layout numbers its rows by song id.
    setPartText(rect, "Number", std::to_string(info->songId));
}

}  // namespace keyfall::menu
