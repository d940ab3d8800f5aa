#include "tools/audio/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/audio/peak_limiter.h"

namespace keyfall::tools {

namespace {

struct MeterCloser {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterCloser>;

double decibels(double linear) { return 20 * std::log10(linear); }
double linear(double decibels) { return std::pow(10.0, decibels / 20); }

// Close enough before encoding, and close enough in the file: far below what a listener tells apart.
constexpr double settledLu = 0.1;
constexpr double settledInFileLu = 0.2;
// The most a file may miss by when the encoder will not let it settle.
constexpr double acceptedInFileLu = 0.5;
// Room under the file's peak limit for what an encoder adds to the peaks, and for the peaks
// between the samples that the limiter does not see.
constexpr double encoderHeadroomDb = 0.5;
constexpr int maxRounds = 16;
constexpr int maxEncodings = 3;
// What a true-peak meter's interpolation may add to the largest sample it weighs: twelve taps of a
// sinc halfway between samples add up to 2.4 (7.6 dB), and a window only makes them smaller. And how
// far from a sample it reaches, with some to spare.
constexpr double interpolationGainDb = 8;
constexpr std::size_t interpolationReach = 16;

Meter meterOf(std::span<const float> mono, int sampleRate, int mode) {
    Meter meter(ebur128_init(1, static_cast<unsigned long>(sampleRate), mode));
    if (!meter) throw std::runtime_error("libebur128: cannot start a loudness meter");
    // One channel heard on both speakers counts as much as the two channels of a stereo piece.
    if (ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS ||
        ebur128_add_frames_float(meter.get(), mono.data(), mono.size()) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot measure the piece");
    }
    return meter;
}

float samplePeak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// A file's loudness as a player hears it.
struct Loudness {
    double integratedLufs = 0;
    double truePeakDbfs = 0;
};

std::string describe(const Loudness& loudness) {
    return std::to_string(loudness.integratedLufs) + " LUFS, peaks at " + std::to_string(loudness.truePeakDbfs) +
           " dBFS";
}

}  // namespace

double measureIntegratedLoudness(std::span<const float> mono, int sampleRate) {
    const Meter meter = meterOf(mono, sampleRate, EBUR128_MODE_I);
    double lufs = 0;
    if (ebur128_loudness_global(meter.get(), &lufs) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no loudness for the piece");
    }
    return lufs;
}

double measureTruePeak(std::span<const float> mono, int sampleRate, double floorDbfs) {
    const auto quiet = static_cast<float>(linear(floorDbfs - interpolationGainDb));
    // The stretches that matter, one after another: where two meet, every point between samples is
    // made of quiet samples only, so nothing there reaches the floor.
    std::vector<float> loud;
    std::size_t copiedTo = 0;
    float peak = 0;
    constexpr std::size_t blockSize = 256;
    for (std::size_t block = 0; block < mono.size(); block += blockSize) {
        const std::span<const float> samples = mono.subspan(block, std::min(blockSize, mono.size() - block));
        const float blockPeak = samplePeak(samples);
        peak = std::max(peak, blockPeak);
        if (blockPeak < quiet) continue;
        for (std::size_t i = block; i < block + samples.size(); ++i) {
            if (std::fabs(mono[i]) < quiet) continue;
            const std::size_t from = std::max(copiedTo, i > interpolationReach ? i - interpolationReach : 0);
            const std::size_t to = std::min(mono.size(), i + interpolationReach + 1);
            loud.insert(loud.end(), mono.begin() + static_cast<std::ptrdiff_t>(from),
                        mono.begin() + static_cast<std::ptrdiff_t>(to));
            copiedTo = to;
        }
    }
    if (loud.empty()) return decibels(peak);
    const Meter meter = meterOf(loud, sampleRate, EBUR128_MODE_TRUE_PEAK);
    double truePeak = 0;
    if (ebur128_true_peak(meter.get(), 0, &truePeak) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no true peak for the piece");
    }
    return decibels(truePeak);
}

Normalised normaliseLoudness(std::vector<float>& mono, int sampleRate, double integratedLufs, double ceilingDbfs) {
    const double before = measureIntegratedLoudness(mono, sampleRate);
    Normalised done{0, 0, before};
    if (!std::isfinite(before)) return done;

    done.gainDb = integratedLufs - before;
    // A gain alone moves the loudness and the peaks by as much as itself.
    if (decibels(samplePeak(mono)) + done.gainDb <= ceilingDbfs) {
        const auto gain = static_cast<float>(linear(done.gainDb));
        for (float& sample : mono) sample *= gain;
        done.integratedLufs = integratedLufs;
        return done;
    }
    const std::vector<float> original = mono;
    const auto ceiling = static_cast<float>(linear(ceilingDbfs));
    for (int round = 0; round < maxRounds; ++round) {
        const auto gain = static_cast<float>(linear(done.gainDb));
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = original[i] * gain;
        done.limitedDb = -decibels(limitPeaks(mono, ceiling, sampleRate));
        done.integratedLufs = measureIntegratedLoudness(mono, sampleRate);
        const double missing = integratedLufs - done.integratedLufs;
        if (std::fabs(missing) <= settledLu) return done;
        done.gainDb += missing;
    }
    throw std::runtime_error("cannot bring the piece to " + std::to_string(integratedLufs) + " LUFS with peaks under " +
                             std::to_string(ceilingDbfs) + " dBFS: it reached " + std::to_string(done.integratedLufs) +
                             " LUFS");
}

Bytes encodeAtLoudness(std::vector<float>& mono, int sampleRate, const Codec& codec, LoudnessTarget target) {
    double aimLufs = target.integratedLufs - codec.levelChangeDb;
    double ceilingDbfs = target.truePeakDbfs - encoderHeadroomDb;
    if (!std::isfinite(normaliseLoudness(mono, sampleRate, aimLufs, ceilingDbfs).integratedLufs)) {
        return codec.encode(mono);
    }
    // An encoder does not change every file alike, so the aim may not settle: the closest file wins,
    // as long as it stays within what a listener cannot tell from the target.
    std::optional<std::pair<Bytes, Loudness>> closest;
    auto distance = [&](const Loudness& l) { return std::fabs(target.integratedLufs - l.integratedLufs); };
    for (int encoding = 0; encoding < maxEncodings; ++encoding) {
        Bytes file = codec.encode(mono);
        const std::vector<float> decoded = codec.decode(file);
        const Loudness heard{measureIntegratedLoudness(decoded, sampleRate),
                             measureTruePeak(decoded, sampleRate, target.truePeakDbfs)};
        if (!std::isfinite(heard.integratedLufs)) throw std::runtime_error("the encoded piece decodes to silence");
        const double missing = target.integratedLufs - heard.integratedLufs;
        const double over = heard.truePeakDbfs - target.truePeakDbfs;
        if (std::fabs(missing) <= settledInFileLu && over <= 0) return file;
        if (over <= 0 && (!closest || distance(heard) < distance(closest->second))) closest.emplace(file, heard);
        // The encoder changes the next file as it changed this one: make up for it. Peaks over the
        // limit come down to the ceiling, so that the next file keeps its headroom.
        aimLufs += missing;
        if (over > 0) ceilingDbfs -= heard.truePeakDbfs - ceilingDbfs;
        normaliseLoudness(mono, sampleRate, aimLufs, ceilingDbfs);
    }
    if (closest && distance(closest->second) <= acceptedInFileLu) return std::move(closest->first);
    throw std::runtime_error("cannot make a file of " + std::to_string(target.integratedLufs) +
                             " LUFS with peaks under " + std::to_string(target.truePeakDbfs) + " dBFS: it reached " +
                             (closest ? describe(closest->second) : std::string("no file under the peak limit")));
}

}  // namespace keyfall::tools
