/*
 * Plays a parsed menu script against the running menu, one step at a time, and describes the
 * resulting screen as JSON. A callback in the engine's late phase first finishes input already
 * begun, then sits out a wait, then lets the menu come to rest, and then takes the next step.
 * Buttons, the back key and the wheel go through the engine's input queue, while typing, scrolling
 * to an index and autotap call the widgets directly. The run ends by quitting the engine, with a
 * message kept in failure_ if a step could not be done or the menu never settled.
 */
#include "app/automation/menu_script_runner.h"

#include <algorithm>

#include "app/program/menu_session.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "menu/song_list/song_searching.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/spin.h"
#include "platform/engine/ui/widgets/text.h"
#include "timing/timing_screen.h"

namespace keyfall::app {

namespace {

using Kind = MenuStep::Kind;
using nlohmann::ordered_json;

// A quarter of a second without a step lets taps, tweens and list moves come to rest.
constexpr int quietFramesNeeded = 15;
// A step whose effects never settle fails the script rather than holding it for ever.
constexpr double settleLimitSeconds = 30 * 60;

// Thrown from within perform and caught in everyFrame, which keeps the message and ends the run.
[[noreturn]] void fail(const MenuStep& step, const std::string& why) {
    throw MenuScriptError("line " + std::to_string(step.line) + ": " + why);
}

bool active(const engine::Object* object) { return object != nullptr && object->activeInHierarchy(); }

// The mean of the four screen corners: (0,0), (100,0), (100,40) and (0,40) give (50,20). The cast
// is there because require wants a non-const object; nothing is changed through it.
engine::Vec2 centreOf(const engine::Object& object) {
    auto corners = ui::RectTransform::require(const_cast<engine::Object&>(object)).screenCorners();
    engine::Vec2 sum{0, 0};
    for (engine::Vec2 c : corners) sum = {sum.x + c.x, sum.y + c.y};
    return {sum.x / 4, sum.y / 4};
}

// Paths are relative to a song's row. Whatever is neither play nor buy counts as preview, which
// holds because the parser lets just those three words through.
const char* buttonPath(const std::string& which) {
    if (which == "play") return "ItemListTemplate/ButtonWrapper/PlayButton";
    if (which == "buy") return "ItemLockedListTemplate/BuyButton";
    return "ItemLockedListTemplate/PreviewButton";
}

std::string textOf(const ui::Text* text) { return text != nullptr ? text->text : ""; }

}  // namespace

MenuScriptRunner::MenuScriptRunner(engine::Engine& engine, MenuSession& session, std::vector<MenuStep> steps)
    : engine_(engine), session_(session), steps_(std::move(steps)) {
    // The callback keeps this pointer, so the runner must stay at its address and live for as long
    // as the engine runs frames.
    engine.addSystem(engine::FramePhase::Late, [this] { everyFrame(); });
}

// Hands the path over and clears it in one go, so a screenshot step yields one picture however
// often this is asked.
std::optional<std::filesystem::path> MenuScriptRunner::takeScreenshot() { return std::exchange(screenshot_, {}); }

void MenuScriptRunner::everyFrame() {
    if (finished_) return;
    // A script acts as a hand that never rests: its steps come frame by frame, as they always did.
    engine_.keepAwake();
    // The release comes one call after the press, at the same point, so that the button sees a
    // press and a release in separate frames. Returning here keeps new steps away until the press
    // is complete.
    if (releaseAt_) {
        engine_.queueInput(engine::InputEvent::pointerUp(0, *releaseAt_));
        releaseAt_.reset();
        quietFrames_ = 0;
        return;
    }
    if (releaseBack_) {
        engine_.queueInput(engine::InputEvent::keyUp(engine::Key::Escape));
        releaseBack_ = false;
        quietFrames_ = 0;
        return;
    }
    // Down the list is positive in a script but negative as scroll input. "wheel 3" therefore
    // sends -1 in three successive frames, and "wheel -2" sends +1 in two.
    if (wheelLeft_ != 0) {
        // One notch a frame, the pointer held still, as a hand turns the wheel.
        const int notch = wheelLeft_ > 0 ? 1 : -1;
        engine_.queueInput(engine::InputEvent::pointerMove(0, wheelAt_));
        engine_.queueInput(engine::InputEvent::scrolled(static_cast<float>(-notch), wheelAt_));
        wheelLeft_ -= notch;
        quietFrames_ = 0;
        return;
    }
    const double now = engine_.time().preciseTime();
    // The quiet count stands still at 0 during a wait, so the quiet frames come on top of the
    // seconds asked for.
    if (now < waitUntil_) return;
    if (!settled()) {
        // A negative value means the menu was at rest when last looked at. The limit thus measures
        // one unbroken unsettled stretch, not the sum of several.
        if (unsettledSince_ < 0) unsettledSince_ = now;
        quietFrames_ = 0;
        if (now - unsettledSince_ > settleLimitSeconds) {
            const int line = next_ > 0 ? steps_[next_ - 1].line : 0;
            failure_ = "line " + std::to_string(line) + ": the menu did not settle within half an hour";
            finished_ = true;
            engine_.quit();
        }
        return;
    }
    unsettledSince_ = -1;
    // The fifteenth settled frame in a row goes on; a single unsettled one starts the count again.
    if (++quietFrames_ < quietFramesNeeded) return;
    // Tested after the quiet frames, so the effects of the last step have come to rest before the
    // engine quits.
    if (next_ == steps_.size()) {
        finished_ = true;
        engine_.quit();
        return;
    }
    const MenuStep& step = steps_[next_++];
    quietFrames_ = 0;
    try {
        perform(step);
    } catch (const std::exception& error) {
        // Takes any standard exception, not just a MenuScriptError, so a failure inside a widget
        // also ends up in the report instead of leaving the frame callback.
        failure_ = error.what();
        finished_ = true;
        engine_.quit();
    }
}

bool MenuScriptRunner::settled() {
    // The splash scene, or no scene yet, counts as unsettled, which holds the first step back
    // until the program has got past it.
    if (engine_.scenes().activeScene() == "SplashScreen" || engine_.scenes().activeScene().empty()) return false;
    if (session_.runUnderWay()) return false;
    MenuScreen* screen = session_.screen();
    // With no menu there is nothing to wait for. A step that needs the menu then fails in menu()
    // with its line number instead of waiting out the limit.
    if (screen == nullptr) return true;
    for (const ui::LoopVerticalList* list : {screen->songList, screen->searchList}) {
        if (list != nullptr && list->isMoving()) return false;
    }
    // A spinner turns while a preview or a video loads.
    for (ui::Spin* spin : screen->canvas->object().findAllInChildren<ui::Spin>(false)) {
        if (spin->object().activeInHierarchy()) return false;
    }
    return true;
}

// The way for steps to reach the screen: a missing menu becomes a failure of the step rather than
// a null pointer.
MenuScreen& MenuScriptRunner::menu(const MenuStep& step) {
    MenuScreen* screen = session_.screen();
    if (screen == nullptr) fail(step, "the menu is not shown");
    return *screen;
}

void MenuScriptRunner::requireTab(const MenuStep& step, const char* tab) {
    if (shownTab() != tab) fail(step, std::string("this step needs the ") + tab + " tab");
}

// Home is the answer when none of the other three panels is active; no panel is tested for it. An
// empty string means there is no menu, and it matches no tab in requireTab.
std::string MenuScriptRunner::shownTab() {
    MenuScreen* screen = session_.screen();
    if (screen == nullptr) return "";
    const menu::CanvasController& canvas = *screen->canvas;
    if (active(canvas.panelSetting)) return "settings";
    if (active(canvas.panelSearch)) return "search";
    if (active(canvas.panelMusic)) return "music";
    return "home";
}

// Every tab but search gets the song list, settings included, so press, the wheel step and
// rowsOnScreen rule settings out before they ask.
ui::LoopVerticalList& MenuScriptRunner::currentList(MenuScreen& screen) {
    return shownTab() == "search" ? *screen.searchList : *screen.songList;
}

// Queues just the press. Setting releaseAt_ makes everyFrame queue the release on its next call,
// so a step may click once at most.
void MenuScriptRunner::click(const ui::Button& button, const MenuStep& step) {
    if (!button.object().activeInHierarchy()) fail(step, "the button '" + button.object().name() + "' is not shown");
    const engine::Vec2 at = centreOf(button.object());
    engine_.queueInput(engine::InputEvent::pointerDown(0, at));
    releaseAt_ = at;
}

void MenuScriptRunner::perform(const MenuStep& step) {
    switch (step.kind) {
        case Kind::Tab: click(*menu(step).tabs.at(step.word), step); break;
        case Kind::Type:
            requireTab(step, "search");
            menu(step).searchBox->setText(step.word);
            // As a player who typed it: the box keeps the focus, its caret after the text.
            if (ui::EventSystem* events = ui::EventSystem::current(engine_)) events->setFocus(menu(step).searchBox);
            break;
        case Kind::Scroll: {
            ui::LoopVerticalList& list = currentList(menu(step));
            // Indexes count from 0: a list of 20 takes 0 to 19.
            if (step.index >= list.totalCount())
                fail(step, "item " + std::to_string(step.index) + " is past the end of a list of " +
                               std::to_string(list.totalCount()));
            // The next step holds off while the list moves, as settled() asks both lists.
            list.scrollToIndex(step.index);
            break;
        }
        case Kind::Press: press(step); break;
        case Kind::Sticky:
            requireTab(step, "home");
            click(*menu(step).stickyPlay, step);
            break;
        case Kind::Video:
            requireTab(step, "settings");
            click(*menu(step).settingButtons.at(step.word == "diamonds" ? "videoDiamonds" : "videoPoints"), step);
            break;
        case Kind::Rating: {
            MenuScreen& screen = menu(step);
            // Checked first so that the message names the closed prompt rather than a button that
            // is not shown.
            if (!active(screen.dialogs.at("rating"))) fail(step, "the rating prompt is not open");
            click(*screen.ratingAnswers.at(step.word), step);
            break;
        }
        case Kind::Sound:
            requireTab(step, "settings");
            click(*menu(step).settingButtons.at("sound"), step);
            break;
        case Kind::Timing:
            requireTab(step, "settings");
            click(*menu(step).settingButtons.at("timing"), step);
            break;
        case Kind::Autotap: {
            timing::TimingScreen& timing = *menu(step).timing;
            if (!timing.isOpen()) fail(step, "the Timing screen is not open");
            timing.autotap(step.index);
            break;
        }
        case Kind::Back:
            engine_.queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
            // Has everyFrame let go of the key on its next call, as releaseAt_ does for the
            // pointer.
            releaseBack_ = true;
            break;
        case Kind::Wait: waitUntil_ = engine_.time().preciseTime() + step.seconds; break;
        // Just notes the path; the picture is left to the caller of takeScreenshot.
        case Kind::Screenshot: screenshot_ = step.word; break;
        case Kind::Wheel:
            if (step.at) {
                // Scripts measure y from the top of the window, input from the bottom: in a window
                // 800 high, y 100 becomes 700.
                wheelAt_ = {static_cast<float>(step.x), static_cast<float>(engine_.screenHeight() - step.y)};
            } else {
                if (shownTab() == "settings") fail(step, "the settings tab shows no list to put the pointer on");
                wheelAt_ = centreOf(currentList(menu(step)).object());
            }
            // The turning itself starts with the next call of everyFrame, one notch at a time.
            wheelLeft_ = step.index;
            break;
    }
}

// Finds the row that shows the item, scrolls to it if needed, and clicks the named button inside
// it, all within one call.
void MenuScriptRunner::press(const MenuStep& step) {
    MenuScreen& screen = menu(step);
    if (shownTab() == "settings") fail(step, "the settings tab shows no songs");
    ui::LoopVerticalList& list = currentList(screen);
    if (step.index >= list.totalCount())
        fail(step, "item " + std::to_string(step.index) + " is past the end of a list of " +
                       std::to_string(list.totalCount()));
    // A hidden cell may still carry the wanted index, so a match must be active too.
    auto rowShowing = [&]() -> engine::Object* {
        for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
            if (cell->object().activeInHierarchy() && cell->songIndex == step.index) return &cell->object();
        }
        return nullptr;
    };
    engine::Object* row = rowShowing();
    // A row out of view is brought to the top, as a player would scroll to it.
    if (row == nullptr || !ui::RectTransform::require(list.object()).containsScreenPoint(centreOf(*row))) {
        list.scrollToIndex(step.index);
        // Looked up afresh, because after the scroll a different cell may show the item.
        row = rowShowing();
    }
    if (row == nullptr) fail(step, "no row shows item " + std::to_string(step.index));
    engine::Object* part = row->find(buttonPath(step.word));
    // A button that is missing from the row and one that is hidden fail alike, for instance buy on
    // a song whose locked panel is not shown.
    if (!active(part)) fail(step, "item " + std::to_string(step.index) + " shows no " + step.word + " button");
    click(*part->getComponent<ui::Button>(), step);
}

// Describes the songs in view from the texts and pictures the cells really show, not from the
// catalog, so a stale row comes out as a player would see it. Without a menu, or on the settings
// tab, the array is empty.
ordered_json MenuScriptRunner::rowsOnScreen() {
    ordered_json rows = ordered_json::array();
    MenuScreen* screen = session_.screen();
    if (screen == nullptr || shownTab() == "settings") return rows;
    ui::LoopVerticalList& list = currentList(*screen);
    auto& viewport = ui::RectTransform::require(list.object());
    std::vector<menu::SongCell*> cells = list.object().findAllInChildren<menu::SongCell>(false);
    // The order of the child objects need not be the order of the list, so the rows are sorted by
    // item index.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->songIndex < b->songIndex; });
    for (menu::SongCell* cell : cells) {
        if (!cell->object().activeInHierarchy() || !cell->songInfo) continue;
        // A row cut off at the edge counts as long as its centre is inside the list.
        if (!viewport.containsScreenPoint(centreOf(cell->object()))) continue;
        const bool normal = active(cell->normalPanel);
        ordered_json row = {{"index", cell->songIndex},
                            {"order", textOf(normal ? cell->normalOrder : cell->lockedOrder)},
                            {"title", textOf(normal ? cell->normalTitleText : cell->lockedTitleText)},
                            {"face", normal ? "normal" : "locked"}};
        // The song's figures as the row shows them: "m:ss" and the lit notes, null for a song without.
        const std::string length = textOf(cell->lengthText);
        row["length"] = length.empty() ? ordered_json(nullptr) : ordered_json(length);
        int notes = 0;
        for (const ui::Image* note : cell->difficultyNotes) {
            if (note != nullptr && note->enabled() && ui::shows(*note, cell->difficultyLit)) ++notes;
        }
        row["difficulty"] = notes > 0 ? ordered_json(notes) : ordered_json(nullptr);
        if (normal) {
            row["bestScore"] = textOf(cell->normalScore);
            std::string stars;
            for (ui::Image* slot : cell->stars) {
                // One character a slot, lit pictures tested first: '*' for a lit star, 'C' for a
                // lit crown, '-' for an unlit one of either kind, '?' for any other picture. Two
                // lit stars and an unlit one read "**-".
                stars += ui::shows(*slot, cell->starHighLight)                                       ? '*'
                         : ui::shows(*slot, cell->crownHighlight)                                    ? 'C'
                         : ui::shows(*slot, cell->starNormal) || ui::shows(*slot, cell->crownNormal) ? '-'
                                                                                                     : '?';
            }
            row["stars"] = stars;
        } else {
            row["price"] = textOf(cell->lockedPointUnlocked);
            row["currency"] = ui::shows(*cell->lockedImg, cell->diamond) ? "diamonds" : "points";
            const ui::Image* look =
                cell->trailerButtonCpn != nullptr ? ui::pictureOf(*cell->trailerButtonCpn) : nullptr;
            row["previewButton"] = look != nullptr && ui::shows(*look, cell->pause) ? "pause" : "play";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Can be asked for with or without a menu. Without one, tab is null, rows is empty, and the
// header, search, dialog and preview entries are left out.
ordered_json MenuScriptRunner::report() {
    ordered_json report = {{"scene", engine_.scenes().activeScene()}};
    MenuScreen* screen = session_.screen();
    report["tab"] = screen != nullptr ? ordered_json(shownTab()) : ordered_json(nullptr);
    if (screen != nullptr) {
        report["header"] = {{"score", textOf(screen->header->scoreStats)},
                            {"diamonds", textOf(screen->header->diamondStats)}};
    }
    // The stored totals stand beside the header's texts, so a header that was not refreshed shows
    // up as a difference.
    report["totals"] = {{"score", catalog::GameStats::getTotalScore()},
                        {"diamonds", catalog::GameStats::getTotalDiamonds()}};
    report["rows"] = rowsOnScreen();
    if (screen != nullptr) {
        ordered_json results = ordered_json::array();
        for (const catalog::SongInfoRef& song : screen->search->newList) results.push_back(song->songName);
        report["searchResults"] = results;
        report["emptyNotice"] = active(screen->search->emptyText);
        ordered_json dialogs = ordered_json::array();
        for (const auto& [name, dialog] : screen->dialogs) {
            if (active(dialog)) dialogs.push_back(name);
        }
        report["dialogs"] = dialogs;
        const menu::SongTrailerController& preview = *screen->preview;
        // Both entries test savedSongInfo before using it: with no song chosen, songId is null and
        // playing is false.
        report["preview"] = {
            {"songId", preview.savedSongInfo ? ordered_json(preview.savedSongInfo->songId) : ordered_json(nullptr)},
            {"playing",
             preview.savedSongInfo && menu::SongTrailerController::isSongTrailerPlaying(*preview.savedSongInfo)}};
        report["countPlayedSong"] = screen->canvas->countPlayedSong;
    }
    report["runsBooked"] = session_.runsBooked();
    report["soundOn"] = catalog::GameStats::isSoundOn();
    // The key is there just when the script failed, so its absence means no failure was recorded.
    if (failure_) report["failure"] = *failure_;
    return report;
}

}  // namespace keyfall::app
