#pragma once

#include "platform/engine/engine.h"

namespace keyfall::app {

// The scene the window shows until the game's own scenes exist: a white field split into four
// lanes, a few black tiles (one turned), the blue start tile, a red ring and the game's name.
void buildDemoScene(engine::Engine& engine);

}  // namespace keyfall::app
