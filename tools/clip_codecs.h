#pragma once

#include "tools/loudness.h"

namespace keyfall::tools {

// The builder's encoders, each with a decoder for its files, so a file's loudness is judged on what
// comes out of it. What an encoder changes in the level shows in any decoder's output alike.
Codec mp3Codec();
Codec oggCodec();

}  // namespace keyfall::tools
