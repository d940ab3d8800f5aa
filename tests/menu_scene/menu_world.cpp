/*
 * Builds the game without a window and drives it for the menu tests through pointer events and
 * counted frames. The constructor writes a settings file, loads it back and starts the engine,
 * services, session and runner on top of it; open() must then run before anything that needs the
 * menu's screen. Actions such as tab() and press() come down to click(), which queues a press and
 * a release at an element's centre and steps frames so the menu can react. Failed lookups and
 * waits throw, so a test stops at the step that went wrong.
 */
#include "tests/menu_scene/menu_world.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/storage/files.h"
#include "services/deployment_settings.h"

namespace keyfall::testing {

namespace {

// The longest a wait may spend on downloads, which run on the web client's thread in real time: long
// enough for a machine that runs every test at once.
constexpr std::chrono::seconds downloadWait{30};

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 40) and (300, 80)
// give (200, 60). The const_cast is there because require() takes a non-const object; only the
// corners are read.
engine::Vec2 centreOf(const engine::Object& element) {
    auto corners = ui::RectTransform::require(const_cast<engine::Object&>(element)).screenCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

MenuSetup givingUpAfter(int hits) {
    MenuSetup setup;
    setup.options.autoplay = true;
    setup.options.missAfter = hits;
    setup.options.atOffer = app::OfferChoice::GiveUp;
    return setup;
}

// data_ is built from dir_, so dir_ has to stay declared before it in the class.
MenuWorld::MenuWorld(MenuSetup setup) : data_(setup.dataFolder.empty() ? dir_ / "data" : setup.dataFolder) {
    std::filesystem::create_directories(data_);
    nlohmann::json file = {{"rewardedVideoFillRate", setup.rewardedVideoFillRate}};
    // An empty address is left out of the file instead of being written as an empty text.
    if (!setup.contentBaseUrl.empty()) file["contentBaseUrl"] = setup.contentBaseUrl;
    // These are written last, so an entry with the same key replaces one of the values set above.
    for (const auto& [key, value] : setup.settings) file[key] = value;
    const std::filesystem::path settingsFile = dir_ / "settings.json";
    storage::writeWhole(settingsFile, toBytes(file.dump()));
    const services::DeploymentSettings settings = services::loadDeploymentSettings(settingsFile);

    // The menu's tab is kept for the whole process, as a player's session keeps it from screen to
    // screen; a new world is a new start of the game, which opens on Home.
    catalog::GameStats::showHome();
    // The order matters: the platform is installed into the engine, and the devices, session and
    // runner each take references to what was built before them.
    engine_ = std::make_unique<engine::Engine>();
    platform_ = std::make_unique<app::PlatformServices>(KEYFALL_ASSET_FOLDER, data_);
    platform_->install(*engine_);
    devices_ = std::make_unique<app::DeviceServices>(*engine_, settings, data_, clipboard_, urls_);
    setup.options.headless = true;
    session_ = std::make_unique<app::MenuSession>(setup.options, settings, *engine_, *platform_);
    runner_ = std::make_unique<headless::HeadlessRunner>(*engine_, &platform_->mixer());
}

// Members are destroyed after this body in reverse order, the session and devices before the
// engine. Without the clearing here, the scene's objects would outlive what they hold.
MenuWorld::~MenuWorld() {
    // The scene goes first: its objects hold the session's stores and the devices' ads.
    engine_->scene().clear();
}

void MenuWorld::open() {
    runUntil([this] { return session_->screen() != nullptr; }, 5);
    frames(20);
}

// Asks the session on each call, so after a scene change callers get the screen that stands now,
// or an exception while there is none.
app::MenuScreen& MenuWorld::screen() {
    app::MenuScreen* shown = session_->screen();
    if (shown == nullptr) throw std::logic_error("the menu is not shown");
    return *shown;
}

menu::MenuWrapper& MenuWorld::launcher() { return *session_->launcher(); }

void MenuWorld::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // Game time is turned into a frame limit at 60 frames a second, so 2 seconds allow 120 frames;
    // a fraction of a frame is cut off.
    if (!runner_->runUntil(done, headless::RunBound{static_cast<int>(maxSeconds * 60), downloadWait}))
        throw std::runtime_error("not done within " + std::to_string(maxSeconds) + " s of game time");
}

void MenuWorld::click(const engine::Object& element) {
    // The point is taken once, so the release lands where the press did even if the element moves
    // in the frame between them.
    const engine::Vec2 at = centreOf(element);
    runner_->queue(engine::InputEvent::pointerDown(0, at));
    frames(1);
    runner_->queue(engine::InputEvent::pointerUp(0, at));
    frames(2);
}

void MenuWorld::tab(const std::string& name) {
    click(screen().tabs.at(name)->object());
    // A quarter of a second is enough for the tab's contents, but its icons may still be fading; a
    // test that reads them has to wait longer.
    frames(15);
}

ui::LoopVerticalList& MenuWorld::shownList() {
    return screen().canvas->panelSearch->activeSelf() ? *screen().searchList : *screen().songList;
}

menu::SongCell& MenuWorld::row(int index) {
    ui::LoopVerticalList& list = shownList();
    list.scrollToIndex(index);
    // Cells are matched by the item they are bound to, not by their position among the children.
    // Inactive cells are skipped because they may still carry an old index.
    for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
        if (cell->object().activeInHierarchy() && cell->songIndex == index) return *cell;
    }
    throw std::logic_error("no row shows item " + std::to_string(index));
}

std::string MenuWorld::stars(const menu::SongCell& row) {
    std::string shown;
    for (ui::Image* slot : row.stars) {
        // Lit pictures are tried before unlit ones, and each slot adds one character in slot
        // order: a lit star, an unlit star and an unlit crown read "*--".
        shown += ui::shows(*slot, row.starHighLight)                                     ? '*'
                 : ui::shows(*slot, row.crownHighlight)                                  ? 'C'
                 : ui::shows(*slot, row.starNormal) || ui::shows(*slot, row.crownNormal) ? '-'
                                                                                         : '?';
    }
    return shown;
}

void MenuWorld::press(int index, const std::string& which) {
    // Any name other than "play" or "buy" means the preview button. Play lies under the unlocked
    // layout and the other two under the locked one, so asking for "buy" on an unlocked song ends
    // in the exception below.
    const char* path = which == "play"  ? "ItemListTemplate/ButtonWrapper/PlayButton"
                       : which == "buy" ? "ItemLockedListTemplate/BuyButton"
                                        : "ItemLockedListTemplate/PreviewButton";
    engine::Object* button = row(index).object().find(path);
    if (button == nullptr || !button->activeInHierarchy())
        throw std::logic_error("item " + std::to_string(index) + " shows no " + which + " button");
    click(*button);
}

// An unknown dialog name throws from at() instead of passing as a closed dialog.
bool MenuWorld::dialogOpen(const std::string& name) { return screen().dialogs.at(name)->activeInHierarchy(); }

std::string MenuWorld::shownScore() { return screen().header->scoreStats->text; }

std::string MenuWorld::shownDiamonds() { return screen().header->diamondStats->text; }

}  // namespace keyfall::testing
