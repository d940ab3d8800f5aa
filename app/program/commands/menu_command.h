#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "app/program/options.h"

namespace keyfall::app {

class GameProgram;

// Runs the game's frames until it quits: headless (with its latency device) for at most
// `headlessFrameLimit` frames, or in the window, which takes the screenshots asked for.
void runGameFrames(const Options& options, GameProgram& program, int headlessFrameLimit,
                   std::function<std::optional<std::filesystem::path>()> screenshotWanted = {});

// Opens the game on its splash screen and menu, in the window or headless; with a script, performs
// its steps and writes the report. Returns the program's exit status.
int openMenu(const Options& options, std::ostream& out);

}  // namespace keyfall::app
