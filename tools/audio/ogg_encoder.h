#pragma once

#include <span>

#include "platform/bytes.h"

namespace keyfall::tools {

// Interleaved samples as an Ogg Vorbis file, for the short one-shot sounds.
Bytes encodeOgg(std::span<const float> samples, int rate, int channels);

}  // namespace keyfall::tools
