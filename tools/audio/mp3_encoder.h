#pragma once

#include <span>

#include "platform/bytes.h"

namespace keyfall::tools {

// Interleaved samples (one or two channels) as a constant-bitrate MPEG layer III file. Its first
// frame carries the LAME tag with the encoder's delay and padding, so a decoder that reads it
// (mpg123, behind SDL_mixer) gives back exactly the samples that went in, with no silence added at
// the start.
Bytes encodeMp3(std::span<const float> samples, int rate, int channels);

}  // namespace keyfall::tools
