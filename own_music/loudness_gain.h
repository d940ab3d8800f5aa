#pragma once

#include <span>

namespace keyfall::own_music {

// How loud a song is and the gain that plays it as loud as ours.
struct LoudnessGain {
    double integratedLufs = 0;
    double truePeakDbfs = 0;
    double gainDb = 0;
};

constexpr double targetLufs = -16;
constexpr double peakCeilingDbfs = -1;

// Measures interleaved samples of `channels` (1 or 2) with libebur128: the gain brings them to
// `targetLufs`, or less where their true peak would pass `peakCeilingDbfs`. Silence (no measurable
// loudness) gets no gain.
LoudnessGain measureLoudnessGain(std::span<const float> samples, int channels, int sampleRate);

}  // namespace keyfall::own_music
