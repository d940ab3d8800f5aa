#pragma once

#include <cstddef>
#include <vector>

namespace keyfall::audio::testing {

// The frequency of a tone on the left channel of interleaved stereo, by counting sign changes over
// the frames [from, to) at `rate` frames a second.
inline double toneFrequency(const std::vector<float>& stereo, std::size_t from, std::size_t to, int rate = 44100) {
    int crossings = 0;
    for (std::size_t f = from + 1; f < to; ++f) {
        if ((stereo[2 * (f - 1)] < 0) != (stereo[2 * f] < 0)) ++crossings;
    }
    return crossings / 2.0 / (static_cast<double>(to - from) / rate);
}

}  // namespace keyfall::audio::testing
