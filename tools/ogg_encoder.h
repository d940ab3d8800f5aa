#pragma once

#include <span>

#include "platform/bytes.h"

namespace keyfall::tools {

// Mono samples at 44.1 kHz as an Ogg Vorbis file, for the short one-shot sounds.
Bytes encodeOgg(std::span<const float> mono);

}  // namespace keyfall::tools
