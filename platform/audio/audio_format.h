#pragma once

namespace keyfall::audio {

// The one format the mixer works in: every clip is decoded into it and the device runs at it.
inline constexpr int mixRate = 44100;
inline constexpr int mixChannels = 2;

}  // namespace keyfall::audio
