/*
 * Runs the menu's tabs over one shared song list. A tab function returns at once if its tab is
 * already shown; otherwise it stops the preview, puts its songs on the list (settings leaves the
 * list alone), moves the footer highlight, switches the panels and tells GameStats. Which panels
 * are active is the only record of the current tab, so a panel wrongly left on would block the way
 * back to its tab. awake has to run first, as it sets the helper that songs are read through.
 * startPlayScene stands apart and follows the loading of the play scene.
 */
#include "menu/screens/canvas_controller.h"

#include <stdexcept>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/previews/song_trailer_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/tween/tween_manager.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

using catalog::GameStats;
using catalog::SongInfoRef;
using SongList = std::vector<SongInfoRef>;

namespace {

constexpr float iconSeconds = 0.2f;

// Panels the scene left unset are skipped here, so the tab functions can name them without a
// check.
void setActive(engine::Object* object, bool active) {
    if (object != nullptr) object->setActive(active);
}

// Does nothing for an unset icon or one without an animator.
void trigger(engine::Object* icon, const char* name) {
    if (icon == nullptr) return;
    if (auto* animator = icon->getComponent<engine::Animator>()) animator->setTrigger(name);
}

}  // namespace

void CanvasController::awake() {
    helper = &catalog::DatabaseHelper::getInstance();
    *songs = records.share(seedCatalog ? seedCatalog() : helper->getAllSongs());
    // The rows look songs up by index, so the count is set only once `songs` is filled.
    if (scrollRect != nullptr) scrollRect->setTotalCount(static_cast<int>(songs->size()));
}

// Remembering the icon lets the first tab change shrink it again. Without a home icon nothing is
// enlarged or remembered.
void CanvasController::start() {
    if (toggleHome == nullptr) return;
    engine().tweens().scale(*toggleHome, engine::Vec3{1.3f, 1.3f, 1}, iconSeconds);
    savedFooterIcon = toggleHome;
}

// After start, flag 2 takes the home icon from 1.3 back to 1 and the music icon up to 1.5.
void CanvasController::animateHomeIcon(std::int32_t flag) {
    if (savedFooterIcon != nullptr) engine().tweens().scale(*savedFooterIcon, engine::Vec3{1, 1, 1}, iconSeconds);
    engine::Object* picked = flag == 1   ? toggleHome
                             : flag == 2 ? toggleMusic
                             : flag == 3 ? toggleSearch
                             : flag == 4 ? toggleSetting
                                         : nullptr;
    // The old icon stays remembered although it is shrunk already, so the next call merely scales
    // it to 1 once more.
    if (picked == nullptr) return;
    engine().tweens().scale(*picked, engine::Vec3{1.5f, 1.5f, 1}, iconSeconds);
    savedFooterIcon = picked;
}

void CanvasController::setTriggers(engine::Object* pressed) {
    for (engine::Object* icon : {toggleHome, toggleMusic, toggleSetting})
        trigger(icon, icon == pressed ? "Pressed" : "Normal");
}

void CanvasController::stopPreview() {
    if (songTrailerController != nullptr) songTrailerController->stopPlayingTrailer();
}

// `cache` is the member itself, passed by reference, so a first visit fills songAlls or songUnlock
// for the later ones. Those are answered without reading the store until resetSongList drops the
// cache.
void CanvasController::takeCached(std::shared_ptr<SongList>& cache, bool unlockedOnly) {
    if (cache) {
        showList(cache);
        return;
    }
    auto read =
        std::make_shared<SongList>(records.share(unlockedOnly ? helper->getUnlockSongs() : helper->getAllSongs()));
    // The cache gets a vector of its own while `read` goes on screen. Both hold the same song
    // records, so a change to a song shows in either, but adding or removing entries in one leaves
    // the other alone. From the second visit on the cache itself is shown, and then `songs` and
    // the cache are one vector.
    cache = std::make_shared<SongList>(*read);
    showList(std::move(read));
}

// The new list has to be in place before the count and the refresh, because both make the rows
// look into `songs`. With no list widget the songs are still exchanged.
void CanvasController::showList(std::shared_ptr<SongList> list) {
    songs = std::move(list);
    if (scrollRect == nullptr) return;
    scrollRect->setTotalCount(static_cast<int>(songs->size()));
    scrollRect->refreshCells();
}

// Moves the top edge only; the right edge keeps its offset.
void CanvasController::placeHomePanelTop(float top) {
    if (panelHome == nullptr) return;
    auto& rect = ui::RectTransform::require(*panelHome);
    rect.setOffsetMax({rect.offsetMax().x, top});
}

void CanvasController::showHome() {
    // The music tab shows its list in the home panel too.
    if (panelHome != nullptr && panelHome->activeSelf() && (panelMusic == nullptr || !panelMusic->activeSelf())) return;
    // Comes after the early return, so pressing the tab already shown leaves its preview playing.
    stopPreview();
    takeCached(songAlls, false);
    animateHomeIcon(1);
    setActive(panelHome, true);
    setActive(panelMusic, false);
    setActive(panelSearch, false);
    setActive(panelSetting, false);
    setActive(stickySong, true);
    if (scrollbar != nullptr) scrollbar->object().setActive(true);
    // The panel's top meets the bar's lower edge here and its upper edge in the music tab. For a
    // bar with y offsets from -200 to -100 that means -200 here and -100 there.
    if (stickySong != nullptr) placeHomePanelTop(ui::RectTransform::require(*stickySong).offsetMin().y);
    setTriggers(toggleHome);
    GameStats::showHome();
}

void CanvasController::showMusic() {
    // The panel of the music tab decides alone, since the home panel is active in both tabs.
    if (panelMusic != nullptr && panelMusic->activeSelf()) return;
    stopPreview();
    takeCached(songUnlock, true);
    animateHomeIcon(2);
    setTriggers(toggleMusic);
    // The music tab shows its songs in the home panel's list, which reaches up into the place of the
    // sticky bar that this tab hides.
    setActive(panelHome, true);
    if (stickySong != nullptr) placeHomePanelTop(ui::RectTransform::require(*stickySong).offsetMax().y);
    setActive(panelMusic, true);
    setActive(panelSearch, false);
    setActive(panelSetting, false);
    setActive(stickySong, false);
    if (scrollbar != nullptr) scrollbar->object().setActive(true);
    GameStats::showMusic();
}

void CanvasController::showSearchBar() {
    if (panelSearch != nullptr && panelSearch->activeSelf()) return;
    stopPreview();
    // Search uses the same cache as the home tab, so whichever is visited first reads the store
    // for both.
    takeCached(songAlls, false);
    animateHomeIcon(3);
    setTriggers(toggleMusic);
    setActive(panelHome, true);
    if (stickySong != nullptr) placeHomePanelTop(ui::RectTransform::require(*stickySong).offsetMax().y);
    setActive(panelHome, false);
    setActive(panelSearch, true);
    setActive(panelMusic, false);
    setActive(panelSetting, false);
    setActive(stickySong, false);
    if (scrollbar != nullptr) scrollbar->object().setActive(true);
    GameStats::showSearch();
}

// The song list is neither read nor replaced here; it stays as the last tab left it, hidden with
// the home panel.
void CanvasController::showSetting() {
    if (panelSetting != nullptr && panelSetting->activeSelf()) return;
    stopPreview();
    animateHomeIcon(4);
    setTriggers(toggleSetting);
    setActive(panelHome, false);
    setActive(panelMusic, false);
    setActive(panelSearch, false);
    setActive(stickySong, false);
    setActive(panelSetting, true);
    if (scrollbar != nullptr) scrollbar->object().setActive(false);
    GameStats::showSettings();
}

void CanvasController::refreshCell() {
    if (scrollRect != nullptr) scrollRect->refreshCells();
}

// Reads the store on every call and leaves both tab caches as they are. After a change that the
// tabs should show as well, resetSongList is needed too.
void CanvasController::reinitAllSong() { showList(std::make_shared<SongList>(records.share(helper->getAllSongs()))); }

void CanvasController::resetSongList() {
    // Only the caches go: the list on screen may be one of them, and emptying it under its rows
    // would leave them bound past its end.
    songAlls.reset();
    songUnlock.reset();
}

// Only ever opens the prompt; a refusal does not close one that is already open.
void CanvasController::showDialogRating() {
    if (GameStats::canAskRatingAgain()) setActive(ratingDialog, true);
}

void CanvasController::slideOutDiamond() {
    if (diamondsAnim != nullptr) diamondsAnim->setTrigger("SlideOut");
}

void CanvasController::slideOutNotes() {
    if (notesAnim != nullptr) notesAnim->setTrigger("SlideOut");
}

void CanvasController::showChangelog(const std::vector<std::string>& addedSongs) {
    if (changelogText != nullptr) {
        std::string lines;
        // The line break goes before every title but the first, so "A" and "B" give two lines with
        // no blank one at the end. An empty list gives an empty text, and the dialog still opens.
        for (const std::string& title : addedSongs) lines += (lines.empty() ? "" : "\n") + title;
        changelogText->text = lines;
    }
    setActive(dialogChangelog, true);
}

engine::Routine CanvasController::startPlayScene() {
    co_await engine::seconds(0.1f);
    // The routine keeps its own share of the load, so its progress can still be read after each
    // wait.
    std::shared_ptr<const engine::SceneLoad> load = engine().scenes().loadAsync("PlayScene");
    if (progressBar == nullptr) throw std::logic_error("the play scene loads without a progress ring");
    if (!progressBar->activeSelf()) progressBar->setActive(true);
    engine::Object* circleObject = progressBar->find("Circle");
    engine::Object* labelObject = progressBar->find("Center/Progress");
    ui::Image* circle = circleObject != nullptr ? circleObject->getComponent<ui::Image>() : nullptr;
    ui::Text* label = labelObject != nullptr ? labelObject->getComponent<ui::Text>() : nullptr;
    if (circle == nullptr || label == nullptr) throw std::logic_error("the progress ring lacks its circle or label");
    // Captures the routine's locals by reference, which works across the waits because they live
    // as long as the routine does. The cast cuts off the fraction, so a fill of 0.999 reads "99%".
    auto showFill = [&] { label->text = std::to_string(static_cast<int>(circle->fillAmount * 100)) + "%"; };
    while (!load->isDone) {
        // Stretches the progress so that 0.9 fills the ring: 0.45 gives a fill of 0.5 and the
        // label "50%".
        circle->fillAmount = load->progress / 0.9f;
        showFill();
        // Gives control back once per frame; without it the loop would hold up the thread that
        // runs the menu.
        co_await engine::nextFrame();
    }
    showFill();
}

}  // namespace keyfall::menu
