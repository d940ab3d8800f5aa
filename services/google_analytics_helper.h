#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace keyfall::services {

// Sends the game's screen events to the engine's analytics service. It sits on the menu and reports
// "MenuScene" when it starts; the menu and the result screen report the screens they open through it.
class GoogleAnalyticsHelper : public engine::Component {
public:
    static constexpr const char* MENU_SCENE = "MenuScene";
    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr const char* GAME_OVER_SCENE = "GameOverScene";

    void start() override;
    // An event that cannot be recorded is an error line in the log; it never stops the game.
    void logScreen(const std::string& name);
};

}  // namespace keyfall::services
