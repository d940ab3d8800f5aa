#include "own_music/loudness_gain.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "own_music/song_parts.h"

namespace keyfall::own_music {

namespace {

struct MeterCloser {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterCloser>;

double decibels(double linear) { return 20 * std::log10(linear); }
double linear(double decibels) { return std::pow(10.0, decibels / 20); }

// What a true-peak meter's interpolation may add to the samples it weighs, and how far it reaches:
// samples quieter than the ceiling by more than that cannot make a peak that passes it.
constexpr double interpolationGainDb = 8;
constexpr std::size_t interpolationReach = 16;

Meter meterOf(std::span<const float> samples, int channels, int sampleRate, int mode) {
    Meter meter(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate), mode));
    if (!meter) throw std::runtime_error("libebur128: cannot start a loudness meter");
    // One channel heard on both speakers counts as much as the two channels of a stereo song.
    if (channels == 1 && ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot set the channel");
    }
    if (ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / static_cast<std::size_t>(channels)) !=
        EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot measure the song");
    }
    return meter;
}

// The true peak of the frames whose samples come near `floor`, with enough around them for the
// interpolation; the sample peak where none does.
double truePeakNear(std::span<const float> samples, int channels, int sampleRate, double floorDbfs) {
    const auto quiet = static_cast<float>(linear(floorDbfs - interpolationGainDb));
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    std::vector<float> loud;
    std::size_t copiedTo = 0;
    float peak = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float level = 0;
        for (std::size_t c = 0; c < width; ++c) level = std::max(level, std::fabs(samples[frame * width + c]));
        peak = std::max(peak, level);
        if (level < quiet) continue;
        const std::size_t from = std::max(copiedTo, frame > interpolationReach ? frame - interpolationReach : 0);
        const std::size_t to = std::min(frames, frame + interpolationReach + 1);
        if (from < to) loud.insert(loud.end(), samples.begin() + from * width, samples.begin() + to * width);
        copiedTo = std::max(copiedTo, to);
    }
    if (loud.empty()) return decibels(peak);
    const Meter meter = meterOf(loud, channels, sampleRate, EBUR128_MODE_TRUE_PEAK);
    double truePeak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(channels); ++c) {
        double channelPeak = 0;
        if (ebur128_true_peak(meter.get(), c, &channelPeak) != EBUR128_SUCCESS) {
            throw std::runtime_error("libebur128: no true peak for the song");
        }
        truePeak = std::max(truePeak, channelPeak);
    }
    return decibels(std::max<double>(truePeak, peak));
}

}  // namespace

LoudnessGain measureLoudnessGain(std::span<const float> samples, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("loudness: 1 or 2 channels");
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    auto partOf = [&](SongPart part) { return samples.subspan(part.from * width, (part.to - part.from) * width); };

    // Each part measured on its own, the parts' gating blocks then weighed together.
    std::vector<Meter> meters = analyseInParts(
        frames, [&](SongPart part) { return meterOf(partOf(part), channels, sampleRate, EBUR128_MODE_I); });
    std::vector<ebur128_state*> states;
    for (const Meter& meter : meters) states.push_back(meter.get());
    LoudnessGain result;
    if (ebur128_loudness_global_multiple(states.data(), states.size(), &result.integratedLufs) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no loudness for the song");
    }
    if (!std::isfinite(result.integratedLufs)) {
        result.truePeakDbfs = -HUGE_VAL;
        return result;
    }
    result.gainDb = targetLufs - result.integratedLufs;
    const double floorDbfs = peakCeilingDbfs - result.gainDb;
    const std::vector<double> peaks = analyseInParts(
        frames, [&](SongPart part) { return truePeakNear(partOf(part), channels, sampleRate, floorDbfs); });
    result.truePeakDbfs = *std::max_element(peaks.begin(), peaks.end());
    result.gainDb = std::min(result.gainDb, peakCeilingDbfs - result.truePeakDbfs);
    return result;
}

}  // namespace keyfall::own_music
