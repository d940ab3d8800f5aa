#pragma once

namespace keyfall::audio {

// The mixer works in interleaved stereo float. Every clip keeps the rate it was decoded at and the
// output runs at the device's own; this rate stands where nothing names one: an output without a
// device, a device that does not say its rate, and clips built in code.
inline constexpr int defaultRate = 44100;
inline constexpr int mixChannels = 2;

}  // namespace keyfall::audio
