#pragma once

#include <ostream>

#include "app/options.h"

namespace keyfall::app {

// Opens the game on its splash screen and menu, in the window or headless; with a script, performs
// its steps and writes the report. Returns the program's exit status.
int openMenu(const Options& options, std::ostream& out);

}  // namespace keyfall::app
