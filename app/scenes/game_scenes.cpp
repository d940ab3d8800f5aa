#include "app/scenes/game_scenes.h"

#include <optional>
#include <utility>

#include "app/program/player_data.h"
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_root.h"
#include "app/scenes/scene_widgets.h"
#include "battle/user_info.h"
#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/screen_controllers.h"
#include "menu/screens/screen_resolution_utils.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/widgets/image.h"
#include "services/device_info.h"

namespace keyfall::app {

namespace {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

// A screen of its own: a dark background with a title, built whole and then added to the scene.
std::unique_ptr<Object> screenWithTitle(const char* name, const char* title) {
    auto root = std::make_unique<Object>(name);
    root->addComponent<ui::Canvas>();
    fill(*root, "Background").addComponent<ui::Image>().color = look::bar;
    text(*root, "Title", title, {.anchor = {0.5f, 0.7f}, .size = {900, 160}}, 110, look::barText, true);
    return root;
}

void buildSplash(engine::Scene& scene, bool fullScreen) {
    auto splash = screenWithTitle("SplashScreen", "Keyfall");
    // The window takes its size from the display's height on the splash screen's first frame.
    splash->addComponent<menu::ScreenResolutionUtils>().fullScreen = fullScreen;
    text(*splash, "Tagline", "Tap the tiles to the music", {.anchor = {0.5f, 0.62f}, .size = {900, 80}}, 48,
         look::barText.withAlpha(0.7f));
    splash->addComponent<menu::SplashScreenController>();
    scene.add(std::move(splash));
}

// The menu tab a side screen was opened from, to come back to; none while the menu is shown.
std::optional<std::int32_t> tabLeftFor;

const char* tabNamed(std::int32_t state) {
    switch (state) {
        case catalog::GameStats::MUSIC_STATE: return "music";
        case catalog::GameStats::SETTING_STATE: return "settings";
        case catalog::GameStats::SEARCH_STATE: return "search";
        default: return "home";
    }
}

// Shows a tab on the menu's first frame, after the canvas has set up its footer.
class ShowTabAtStart : public engine::Component {
public:
    explicit ShowTabAtStart(ui::Button& tab) : tab_(tab) {}
    void start() override { tab_.onClick.invoke(); }

private:
    ui::Button& tab_;
};

// Leads back to the menu on the back key, as the screen's own button does.
class BackToMenu : public engine::Component {
public:
    void update() override {
        if (input().backPressed()) engine().scenes().loadAsync("MenuScene");
    }
};

// A screen that leads nowhere yet but back to the menu, on the tab it was opened from.
void buildSideScreen(engine::Scene& scene, const char* name, const char* title, const std::string& message) {
    if (!tabLeftFor) tabLeftFor = catalog::GameStats::WHICH_STATE_MENU;
    scene.createObject("EventSystem").addComponent<ui::EventSystem>();
    auto screen = screenWithTitle(name, title);
    ui::Text& body = text(*screen, "Message", message, {.anchor = {0.5f, 0.5f}, .size = {860, 500}}, 50, look::barText);
    body.wrap = true;
    engine::Engine& engine = scene.engine();
    button(*screen, "BackButton", "Back to the menu", {.anchor = {0.5f, 0.22f}, .size = {640, 150}}, look::accent,
           {[&engine] { engine.scenes().loadAsync("MenuScene"); }});
    screen->addComponent<BackToMenu>();
    scene.add(std::move(screen));
}

std::string profileText() {
    std::optional<battle::UserInfo> user = catalog::GameStats::getUserInfo();
    if (!user) return "No player profile is stored on this device yet.";
    return "Name: " + user->username + "\nWins: " + std::to_string(user->win) +
           "\nLosses: " + std::to_string(user->lose);
}

}  // namespace

void addGameScenes(engine::Engine& engine, SceneContext context) {
    engine::SceneManager& scenes = engine.scenes();
    scenes.add("SplashScreen",
               [fullScreen = context.fullScreen](engine::Scene& scene) { buildSplash(scene, fullScreen); });
    scenes.add("MenuScene", [&engine, context](engine::Scene&) {
        menu::MenuWrapper& launcher = buildMenuRoot(engine, context.dataFolder, context.storeLink);
        PlayerData& data = context.data;
        MenuScreen screen = buildMenuCanvas(launcher, context.dataFolder, [&data](menu::CanvasController& canvas) {
            services::DesktopDeviceInfo device;
            return data
                .startCatalog(device, [&canvas](const std::vector<std::string>& added) { canvas.showChangelog(added); })
                .songs;
        });
        if (const std::optional<std::int32_t> back = std::exchange(tabLeftFor, std::nullopt)) {
            screen.canvas->object().addComponent<ShowTabAtStart>(*screen.tabs.at(tabNamed(*back)));
        }
        if (context.menuBuilt) context.menuBuilt(screen, launcher);
    });
    scenes.add("BattleScene", [](engine::Scene& scene) {
        buildSideScreen(scene, "BattleScene", "Battle",
                        "Battles need the online service, which this version does not reach.");
    });
    scenes.add("ProfileScene",
               [](engine::Scene& scene) { buildSideScreen(scene, "ProfileScene", "Profile", profileText()); });
}

}  // namespace keyfall::app
