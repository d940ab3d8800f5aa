#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program/device_services.h"
#include "app/program/menu_session.h"
#include "app/program/options.h"
#include "app/program/platform_services.h"
#include "app/scenes/menu/menu_screen.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_system.h"
#include "tests/support/temp_dir.h"

namespace keyfall::menu {
class SongCell;
}

namespace keyfall::testing {

// How a menu world is made: the content server the catalog's addresses point at, the share of
// rewarded-video requests the ad network fills, and the options a run from the menu plays by.
struct MenuSetup {
    std::string contentBaseUrl;  // empty: the content set built beside the program
    double rewardedVideoFillRate = 1;
    // Where the player's data is kept; a fresh temporary folder when empty.
    std::filesystem::path dataFolder;
    app::Options options;
    // More texts of the deployment settings file, by key.
    std::vector<std::pair<std::string, std::string>> settings;
};

// An automatic player who hits `hits` tiles, then lets one pass and gives up at the offer.
MenuSetup givingUpAfter(int hits);

// The game from its splash screen on, headless: the built assets, the stores in a temporary data
// folder, the desktop's stand-ins for the ad networks, and a runner stepping 1/60 s frames.
class MenuWorld {
public:
    explicit MenuWorld(MenuSetup setup = {});
    ~MenuWorld();

    // Runs until the menu stands and has settled.
    void open();

    engine::Engine& engine() { return *engine_; }
    app::MenuScreen& screen();
    menu::MenuWrapper& launcher();
    app::DeviceServices& devices() { return *devices_; }
    headless::RecordingUrlOpener& urls() { return urls_; }
    const std::filesystem::path& dataFolder() const { return data_; }

    void frames(int count) { runner_->frames(count); }
    void seconds(double s) { runner_->frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until `done`; a std::runtime_error after `maxSeconds` of game time, frames that wait
    // on a download not counted (those have a bound of real time of their own).
    void runUntil(const std::function<bool()>& done, double maxSeconds);

    // Presses and lifts the pointer on the middle of an element as it is drawn now, then lets the
    // press take effect.
    void click(const engine::Object& element);
    void tab(const std::string& name);
    // The row of the shown list that is bound to `index`, scrolled into view first.
    menu::SongCell& row(int index);
    // A row's stars as the player reads them: '*' a lit star, 'C' a lit crown, '-' an unlit slot, '?' a
    // slot that shows none of the row's pictures.
    static std::string stars(const menu::SongCell& row);
    // Clicks a button of a row: "play", "buy" or "preview".
    void press(int index, const std::string& which);
    bool dialogOpen(const std::string& name);
    // The menu's header counters as shown.
    std::string shownScore();
    std::string shownDiamonds();

private:
    ui::LoopVerticalList& shownList();

    TempDir dir_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::PlatformServices> platform_;
    headless::RecordingClipboard clipboard_;
    headless::RecordingUrlOpener urls_;
    std::unique_ptr<app::DeviceServices> devices_;
    std::unique_ptr<app::MenuSession> session_;
    std::unique_ptr<headless::HeadlessRunner> runner_;
};

}  // namespace keyfall::testing
