#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalog/song_info.h"
#include "platform/engine/objects/object.h"

namespace keyfall::menu {
class ButtonMenuController;
class CanvasController;
class DialogErrorController;
class MenuController;
class MenuWrapper;
class SongSearching;
class SongTrailerController;
}  // namespace keyfall::menu
namespace keyfall::ui {
class Button;
class InputField;
class LoopVerticalList;
}  // namespace keyfall::ui

namespace keyfall::timing {
class TimingScreen;
}

namespace keyfall::app {

class LaneKeyBinder;

// The parts of the main menu that a player reaches: what the scene wires, and what tests and the
// menu's script press and read.
struct MenuScreen {
    menu::CanvasController* canvas = nullptr;
    menu::MenuController* header = nullptr;
    menu::SongTrailerController* preview = nullptr;
    menu::SongSearching* search = nullptr;
    menu::ButtonMenuController* settings = nullptr;
    LaneKeyBinder* laneKeys = nullptr;
    keyfall::timing::TimingScreen* timing = nullptr;
    menu::DialogErrorController* errorDialog = nullptr;
    ui::LoopVerticalList* songList = nullptr;
    ui::LoopVerticalList* searchList = nullptr;
    ui::InputField* searchBox = nullptr;
    // The footer's tab buttons by tab name, the settings' buttons, the sticky bar's play button.
    std::map<std::string, ui::Button*> tabs;
    std::map<std::string, ui::Button*> settingButtons;
    ui::Button* stickyPlay = nullptr;
    // The dialogs by name, and the rating prompt's answers.
    std::map<std::string, engine::Object*> dialogs;
    std::map<std::string, ui::Button*> ratingAnswers;
    ui::Button* dialogOk = nullptr;
};

// Brings the catalog up to date when the menu is created and returns every stored song; it may open
// the menu's changelog.
using SeedCatalog = std::function<std::vector<catalog::SongInfoRef>(menu::CanvasController&)>;

// Builds the main menu and puts it under the launcher's menu content: header, footer tabs, panels,
// song lists, sticky bar and dialogs. Previews are kept in `dataFolder`.
MenuScreen buildMenuCanvas(menu::MenuWrapper& launcher, const std::filesystem::path& dataFolder,
                           SeedCatalog seedCatalog);

}  // namespace keyfall::app
