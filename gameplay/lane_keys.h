#pragma once

#include <string>

#include "platform/engine/component.h"

namespace keyfall::gameplay {

class RectangleControl;

// The desktop's keyboard on the play field: D F J K (and 1 2 3 4) tap their lane at the height of the
// lowest unhit tile, kept within the screen as a finger is, and before the run they press the start
// tile. Sits on the field's object ahead of its controller, so the taps reach the same frame's judgment.
class LaneKeys : public engine::Component {
public:
    // The letter of a lane's key (0 to 3), as the start screen shows it.
    static std::string label(int lane);

    void start() override;
    void update() override;

private:
    void tapLane(int lane);
    RectangleControl* field_ = nullptr;
};

}  // namespace keyfall::gameplay
