#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/scenes/menu/menu_screen.h"

namespace keyfall::engine {
class Engine;
}

namespace keyfall::app {

class PlayerData;

// What the game's scenes need from the program around them.
struct SceneContext {
    PlayerData& data;
    std::filesystem::path dataFolder;
    std::string storeLink;
    // The window fills the screen instead of taking the screen's height.
    bool fullScreen = false;
    // Told each time the menu scene has been built, with its parts.
    std::function<void(MenuScreen&, menu::MenuWrapper&)> menuBuilt;
};

// Names the game's scenes in the engine's scene manager: "SplashScreen", which loads "MenuScene";
// "MenuScene", the menu with its launcher; and "BattleScene" and "ProfileScene", which lead back to
// the menu.
void addGameScenes(engine::Engine& engine, SceneContext context);

}  // namespace keyfall::app
