#pragma once

#include <cstddef>

namespace keyfall::audio::detail {

// Keeps the summed mix within full scale. Below it the sound passes untouched; a frame beyond it brings
// the gain down at once to just what keeps it in, and the gain comes back slowly, so loud passages are
// turned down as a whole rather than clipped.
class BusLimiter {
public:
    static constexpr float ceiling = 1.0f;
    static constexpr double releaseSeconds = 0.2;

    // Limits `frames` interleaved stereo frames of an output at `outputRate` in place.
    void apply(float* out, std::size_t frames, int outputRate);
    double gain() const { return gain_; }

private:
    // In double, so that the last steps of a slow release are not lost to rounding.
    double gain_ = 1;
};

}  // namespace keyfall::audio::detail
