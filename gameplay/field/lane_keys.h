#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/component.h"

namespace keyfall::gameplay {

class RectangleControl;

// The desktop's keyboard and gamepad on the play field: the player's lane keys (D F J K unless bound
// otherwise; and 1 2 3 4, a gamepad's X A Y B and its d-pad's left, down, up and right, each where not
// bound to another lane) tap their lane at the height of the lowest unhit tile, kept within the screen as
// a finger is, and before the run they press the start tile. Sits on the field's object ahead of its
// controller, so the taps reach the same frame's judgment.
class LaneKeys : public engine::Component {
public:
    // The character of a lane's key (0 to 3) as the player bound it, upper case, as the start screen shows it.
    static std::string label(int lane);
    // The character of a key's code, upper case; a gamepad's face button in brackets, as "(A)", its d-pad as an arrow.
    static std::string keyName(std::int32_t key);
    // Each lane's keys as bound now: the player's key first, then its digit and its gamepad buttons, each
    // unless bound to a lane.
    static std::array<std::vector<std::int32_t>, 4> boundKeys();

    void start() override;
    void update() override;

private:
    void tapLane(int lane);
    RectangleControl* field_ = nullptr;
    std::array<std::vector<std::int32_t>, 4> keys_{};  // read from the player's binding at start
};

}  // namespace keyfall::gameplay
