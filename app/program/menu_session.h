#pragma once

#include <memory>
#include <optional>

#include "app/automation/autoplay_player.h"
#include "app/program/options.h"
#include "app/scenes/menu/menu_screen.h"

namespace keyfall::engine {
class Engine;
}
namespace keyfall::services {
struct DeploymentSettings;
}

namespace keyfall::app {

class PlatformServices;
class PlayerData;

// The game as a player meets it: the player's stores, the splash screen that opens the menu, the
// menu with its launcher, and the other scenes. Runs started from the menu may be played by the
// automatic player, which then goes home from the result screen.
class MenuSession {
public:
    MenuSession(const Options& options, const services::DeploymentSettings& settings, engine::Engine& engine,
                PlatformServices& platform);
    ~MenuSession();

    // The menu while it is the scene shown; none on the splash screen and the other scenes.
    MenuScreen* screen();
    menu::MenuWrapper* launcher();
    // A run is open, or a song is being fetched or loaded for one.
    bool runUnderWay();
    // Runs finished and booked since the start.
    int runsBooked() const { return runsBooked_; }

private:
    void everyFrameBeforeUpdates();
    void everyFrameAfterwards();

    engine::Engine& engine_;
    std::unique_ptr<PlayerData> data_;
    std::optional<MenuScreen> screen_;
    menu::MenuWrapper* launcher_ = nullptr;
    std::optional<AutoplayPlayer::Choices> autoplayChoices_;
    std::optional<AutoplayPlayer> autoplay_;
    int resultFrames_ = 0;
    int runsBooked_ = 0;
};

}  // namespace keyfall::app
