#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::menu {

// A start button's screen model: it loads the play scene by name and opens the run.
class ViewModel : public engine::Component {
public:
    // Loads "Playscene" in the background, logs the load's progress and clears the run's game-over
    // flag. A game without that scene logs the error and changes nothing.
    void buttonClickStart();
};

}  // namespace keyfall::menu
