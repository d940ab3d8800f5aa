#include "platform/audio/mixer/bus_limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_format.h"

namespace keyfall::audio::detail {

namespace {

float blockPeak(const float* out, std::size_t samples) {
    float peak = 0;
    for (std::size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(out[i]));
    return peak;
}

}  // namespace

void BusLimiter::apply(float* out, std::size_t frames, int outputRate) {
    // The common case, a mix within full scale at rest, is left as it is, sample for sample.
    if (gain_ == 1 && blockPeak(out, frames * mixChannels) <= ceiling) return;
    const double release = 1 - std::exp(-1 / (releaseSeconds * outputRate));
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = out + f * mixChannels;
        const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        const double wanted = peak > ceiling ? ceiling / static_cast<double>(peak) : 1.0;
        if (wanted < gain_) {
            gain_ = wanted;
        } else {
            gain_ += (wanted - gain_) * release;
            // Back within a hair of unity it is unity, so the quiet mix after a loud one is exact again.
            if (wanted == 1 && gain_ > 1 - 1e-6) gain_ = 1;
        }
        // The clamp only catches rounding in the product.
        for (int c = 0; c < mixChannels; ++c)
            frame[c] = std::clamp(static_cast<float>(frame[c] * gain_), -ceiling, ceiling);
    }
}

}  // namespace keyfall::audio::detail
