#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::gameplay {
class RectangleControl;
}

namespace keyfall::app {

// The desktop's lane keys shown at the foot of their lanes while the field waits for its start.
class LaneKeyHints : public engine::Component {
public:
    gameplay::RectangleControl* field = nullptr;
    engine::Object* keys = nullptr;  // the caps, shown and hidden as a whole

    void update() override;
};

}  // namespace keyfall::app
