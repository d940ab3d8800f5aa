#pragma once

#include <ostream>

#include "app/program/options.h"

namespace keyfall::app {

// Opens the game on its Timing screen, in the window or headless. With an automatic tapper it taps
// along, ends once the taps propose an offset (storing it with --save) and reports it; otherwise it
// ends when the player leaves the screen. Returns the program's exit status: 0 when an offset was
// proposed.
int calibrateTiming(const Options& options, std::ostream& out);

}  // namespace keyfall::app
