#pragma once

#include <string>

#include "platform/engine/scene.h"

namespace keyfall::end_of_run {
class TestScript;
}
namespace keyfall::gameplay {
class PlayFieldHost;
}

namespace keyfall::app {

// The result screen that the continue offer's controller shows after a run: its own canvas with the
// song title, the run's score, the best score, the totals, the stars and crowns, and the replay, home
// and share buttons; share hands on the game's store page, replay goes back to `offer` and home to
// `host`.
engine::Template resultPanelTemplate(std::string storeLink, end_of_run::TestScript& offer,
                                     gameplay::PlayFieldHost& host);

}  // namespace keyfall::app
