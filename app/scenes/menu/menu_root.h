#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/engine.h"

namespace keyfall::menu {
class MenuWrapper;
}

namespace keyfall::app {

// The root of the menu screen as the play field needs it: the song launcher with the song's audio
// player and timing engine beside it, the progress display of a launch with its retry button, the
// place where the menu's content goes, the analytics, and the UI's event system. Downloads go into
// `dataFolder`; the result screen shares `storeLink`.
menu::MenuWrapper& buildMenuRoot(engine::Engine& engine, const std::filesystem::path& dataFolder,
                                 const std::string& storeLink);

}  // namespace keyfall::app
