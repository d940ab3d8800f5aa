#pragma once

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_format.h"

namespace keyfall::tools::testing {

// A clip as the game's decoder gives it (interleaved at the mix format), measured straight through
// libebur128 as a stereo piece: integrated loudness in LUFS, true peak in dBFS.
struct HeardLoudness {
    double integratedLufs = 0;
    double truePeakDbfs = 0;
    double loudestShortTermLufs = 0;  // the loudest 3-second window, taken every 100 ms and at the end
};

inline HeardLoudness measureHeard(const std::vector<float>& mixed) {
    ebur128_state* meter =
        ebur128_init(audio::mixChannels, audio::defaultRate, EBUR128_MODE_I | EBUR128_MODE_S | EBUR128_MODE_TRUE_PEAK);
    HeardLoudness heard;
    heard.loudestShortTermLufs = -HUGE_VAL;
    const std::size_t frames = mixed.size() / audio::mixChannels;
    constexpr std::size_t hop = audio::defaultRate / 10;
    for (std::size_t at = 0; at < frames; at += hop) {
        ebur128_add_frames_float(meter, mixed.data() + at * audio::mixChannels, std::min(hop, frames - at));
        double shortTerm = 0;
        ebur128_loudness_shortterm(meter, &shortTerm);
        heard.loudestShortTermLufs = std::fmax(heard.loudestShortTermLufs, shortTerm);
    }
    ebur128_loudness_global(meter, &heard.integratedLufs);
    double peak = 0;
    for (unsigned channel = 0; channel < audio::mixChannels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter, channel, &channelPeak);
        peak = std::fmax(peak, channelPeak);
    }
    ebur128_destroy(&meter);
    heard.truePeakDbfs = 20 * std::log10(peak);
    return heard;
}

}  // namespace keyfall::tools::testing
