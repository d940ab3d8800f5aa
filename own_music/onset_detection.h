#pragma once

#include <span>
#include <string>

#include "own_music/onset.h"

namespace keyfall::own_music {

// How libaubio looks for onsets: its detection function, its peak picker's threshold, and the level
// below which it hears silence. The defaults are the ones chosen on the tuning set.
struct OnsetSettings {
    std::string method = "complex";
    double threshold = 0.2;
    double silenceDb = -60;
};

// The onsets and the beats libaubio hears in interleaved samples of `channels` at `sampleRate`, each
// onset with the height of the detection function where it stands. It hears a mono mix, at half the
// rate from 32 kHz up (its windows are made for 22050 Hz), in parts side by side.
DetectedRhythm detectRhythm(std::span<const float> samples, int channels, int sampleRate,
                            const OnsetSettings& settings = {});

}  // namespace keyfall::own_music
