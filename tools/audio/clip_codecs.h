#pragma once

#include "tools/audio/loudness.h"

namespace keyfall::tools {

// The builder's encoders, each with the game's own decoder for its files, so a file's loudness is
// judged on what a player hears from it.
Codec mp3Codec();
Codec oggCodec();

}  // namespace keyfall::tools
