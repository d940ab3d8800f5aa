#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clips/clip.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::audio::testing {

// Every frame at `value` on both channels.
inline std::shared_ptr<Clip> constantClip(float value, std::size_t frames) {
    return std::make_shared<Clip>("constant", std::vector<float>(frames * 2, value));
}

// Frame k holds k / frames on the left and -k / frames on the right, so a sample tells where it came from.
inline std::shared_ptr<Clip> rampClip(std::size_t frames) {
    std::vector<float> samples(frames * 2);
    for (std::size_t k = 0; k < frames; ++k) {
        samples[2 * k] = static_cast<float>(k) / static_cast<float>(frames);
        samples[2 * k + 1] = -samples[2 * k];
    }
    return std::make_shared<Clip>("ramp", std::move(samples));
}

inline std::shared_ptr<Clip> sineClip(double frequency, double seconds, int rate = 44100) {
    return std::make_shared<Clip>("sine", sine(frequency, seconds, rate, 2), rate);
}

}  // namespace keyfall::audio::testing
