#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::gameplay {

// Holder of the two run flags that the gameplay, the menus, the continue offer and the timing engine
// share. The flags are class-wide and live for the whole program run.
class RectangleParent : public engine::Component {
public:
    // A run is in progress: the field moves and touches are judged.
    static inline bool isGameStart = false;
    // The run is lost and not yet restarted: the frame loop does nothing and the song will not resume.
    static inline bool isGameOver = false;

    static void reset() {
        isGameStart = false;
        isGameOver = false;
    }
};

}  // namespace keyfall::gameplay
