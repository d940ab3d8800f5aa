#pragma once

#include <string>

#include "platform/engine/objects/scene.h"

namespace keyfall::end_of_run {
class TestScript;
}
namespace keyfall::menu {
class MenuWrapper;
}

namespace keyfall::app {

// The result screen that the continue offer's controller shows after a run: its own canvas with the
// song title, the run's score, the best score, the totals, the stars and crowns, and the replay, home
// and share buttons; share hands on the game's store page, replay goes back to `offer` and home to
// the launcher, whose analytics the panel reports to.
engine::Template resultPanelTemplate(std::string storeLink, end_of_run::TestScript& offer, menu::MenuWrapper& launcher);

}  // namespace keyfall::app
