#pragma once

#include <ostream>

#include "app/program/options.h"

namespace keyfall::app {

// `keyfall play SONG_ID` (and the game's window, on the song played last): the play field for one
// catalog song, in the window or headless, with the report written where asked. Answers the program's
// exit code: 0, or 1 when the song cannot be loaded or, for `play`, the run was not booked.
int playSong(const Options& options, std::ostream& out);

}  // namespace keyfall::app
