#pragma once

#include <string>

#include "platform/engine/scene.h"

namespace keyfall::app {

// The result screen that the continue offer's controller shows after a run: its own canvas with the
// song title, the run's score, the best score, the totals, the stars and crowns, and the replay, home
// and share buttons; share hands on the game's store page.
engine::Template resultPanelTemplate(std::string storeLink);

}  // namespace keyfall::app
