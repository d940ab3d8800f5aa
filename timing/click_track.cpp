#include "timing/click_track.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/clips/clip.h"

namespace keyfall::timing {

namespace {

constexpr double clickSeconds = 0.03;
constexpr double peak = 0.6;
// The tick's fall: down to about 1 % by its end.
constexpr double decayPerSecond = 150;

void addClick(std::vector<float>& samples, std::size_t startFrame, double pitchHz) {
    const auto frames = static_cast<std::size_t>(clickSeconds * audio::defaultRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / audio::defaultRate;
        const float value =
            static_cast<float>(peak * std::exp(-decayPerSecond * t) * std::sin(2 * std::numbers::pi * pitchHz * t));
        const std::size_t at = (startFrame + i) * audio::mixChannels;
        samples[at] = value;
        samples[at + 1] = value;
    }
}

}  // namespace

std::shared_ptr<audio::Clip> makeClickTrack(int beats, double beatSeconds) {
    const auto beatFrames = static_cast<std::size_t>(std::lround(beatSeconds * audio::defaultRate));
    // A beat of quiet after the last click, so that it rings out before the track ends.
    std::vector<float> samples((static_cast<std::size_t>(beats) + 2) * beatFrames * audio::mixChannels, 0.0f);
    for (int beat = 1; beat <= beats; ++beat) {
        addClick(samples, static_cast<std::size_t>(beat) * beatFrames, beat % 4 == 1 ? 2000 : 1500);
    }
    return std::make_shared<audio::Clip>("TimingClick", std::move(samples));
}

}  // namespace keyfall::timing
