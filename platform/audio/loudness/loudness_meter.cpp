/*
 * Measures loudness and true peak with libebur128. meterOf builds a meter and feeds it all the
 * samples at once, so a LoudnessMeter is finished when constructed and its later calls just ask
 * for the result. truePeakNear saves work by oversampling only the stretches loud enough to reach
 * the floor, and answers from plain sample peaks when there are none.
 */
#include "platform/audio/loudness/loudness_meter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace keyfall::audio {

namespace {

// ebur128_destroy wants the address of the pointer and sets it to null; here that is the deleter's
// own copy.
struct MeterCloser {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterCloser>;

// A level of 0 gives minus infinity, which is how silence comes out.
double decibels(double linear) { return 20 * std::log10(linear); }
double linear(double decibels) { return std::pow(10.0, decibels / 20); }

// What a true-peak meter's interpolation may add to the largest sample it weighs (2.4, 7.6 dB, with
// some to spare), and how far from a sample it reaches.
constexpr double interpolationGainDb = 8;
constexpr std::size_t interpolationReach = 16;

Meter meterOf(std::span<const float> samples, int channels, int sampleRate, int mode) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("loudness: 1 or 2 channels");
    Meter meter(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate), mode));
    if (!meter) throw std::runtime_error("libebur128: cannot start a loudness meter");
    // Makes a single channel count twice, as sound from both speakers, which reads about 3 LU
    // higher than one speaker would.
    if (channels == 1 && ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot set the channel");
    }
    if (ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / static_cast<std::size_t>(channels)) !=
        EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot measure the piece");
    }
    return meter;
}

float samplePeak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

}  // namespace

// Defined here so that the header needs no libebur128; the destructor and moves are defaulted
// below because they need this type complete.
struct LoudnessMeter::State {
    Meter meter;
};

LoudnessMeter::LoudnessMeter(std::span<const float> samples, int channels, int sampleRate)
    : state_(std::make_unique<State>(State{meterOf(samples, channels, sampleRate, EBUR128_MODE_I)})) {}
LoudnessMeter::~LoudnessMeter() = default;
LoudnessMeter::LoudnessMeter(LoudnessMeter&&) noexcept = default;
LoudnessMeter& LoudnessMeter::operator=(LoudnessMeter&&) noexcept = default;

double LoudnessMeter::integratedLufs() const {
    double lufs = 0;
    if (ebur128_loudness_global(state_->meter.get(), &lufs) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no loudness for the piece");
    }
    return lufs;
}

// Gates and weighs the blocks of all parts together, which averaging their LUFS figures would not
// do. The states are borrowed for the call, and no part may be a moved-from meter, whose state is
// null.
double LoudnessMeter::integratedLufs(const std::vector<LoudnessMeter>& parts) {
    std::vector<ebur128_state*> states;
    for (const LoudnessMeter& part : parts) states.push_back(part.state_->meter.get());
    double lufs = 0;
    if (ebur128_loudness_global_multiple(states.data(), states.size(), &lufs) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no loudness for the piece");
    }
    return lufs;
}

double integratedLoudness(std::span<const float> samples, int channels, int sampleRate) {
    return LoudnessMeter(samples, channels, sampleRate).integratedLufs();
}

double truePeakNear(std::span<const float> samples, int channels, int sampleRate, double floorDbfs) {
    // The smallest sample that could matter: for a floor of -1 dBFS this is -9 dBFS, about 0.355.
    const auto quiet = static_cast<float>(linear(floorDbfs - interpolationGainDb));
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    // The stretches that matter, one after another: where two meet, every point between samples is
    // made of quiet samples only, so nothing there reaches the floor.
    std::vector<float> loud;
    std::size_t copiedTo = 0;
    float peak = 0;
    constexpr std::size_t blockFrames = 256;
    for (std::size_t block = 0; block < frames; block += blockFrames) {
        const std::size_t blockEnd = std::min(frames, block + blockFrames);
        const float blockPeak = samplePeak(samples.subspan(block * width, (blockEnd - block) * width));
        peak = std::max(peak, blockPeak);
        // One look at the whole block spares the frame-by-frame search in quiet passages.
        if (blockPeak < quiet) continue;
        for (std::size_t frame = block; frame < blockEnd; ++frame) {
            if (samplePeak(samples.subspan(frame * width, width)) < quiet) continue;
            // Starts no earlier than what is already copied, so overlapping stretches are not
            // repeated. Loud frames 100 and 110 copy 84 to 116, then 117 to 126.
            const std::size_t from = std::max(copiedTo, frame > interpolationReach ? frame - interpolationReach : 0);
            const std::size_t to = std::min(frames, frame + interpolationReach + 1);
            if (from < to) {
                loud.insert(loud.end(), samples.begin() + static_cast<std::ptrdiff_t>(from * width),
                            samples.begin() + static_cast<std::ptrdiff_t>(to * width));
            }
            copiedTo = std::max(copiedTo, to);
        }
    }
    // No sample is near enough to the floor for a point between samples to reach it, so the plain
    // peak will do. Empty input ends here too, as minus infinity.
    if (loud.empty()) return decibels(peak);
    const Meter meter = meterOf(loud, channels, sampleRate, EBUR128_MODE_TRUE_PEAK);
    double truePeak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(channels); ++c) {
        double channelPeak = 0;
        if (ebur128_true_peak(meter.get(), c, &channelPeak) != EBUR128_SUCCESS) {
            throw std::runtime_error("libebur128: no true peak for the piece");
        }
        truePeak = std::max(truePeak, channelPeak);
    }
    // The result is the loudest channel's, and not less than the largest sample itself.
    return decibels(std::max<double>(truePeak, peak));
}

}  // namespace keyfall::audio
