#pragma once

#include <string>

namespace keyfall::engine {
class Engine;
}

namespace keyfall::app {

// What the player is told when the sound device went away and `takingOver` plays instead ("" for none).
std::string soundOutputLostText(const std::string& takingOver);

// Each frame in which the sound device was replaced, a toast says so, through the device bridge
// attached at the time.
void noticeSoundOutputChanges(engine::Engine& engine);

}  // namespace keyfall::app
