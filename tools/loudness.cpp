#include "tools/loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/peak_limiter.h"

namespace keyfall::tools {

namespace {

struct MeterCloser {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double decibels(double linear) { return 20 * std::log10(linear); }
double linear(double decibels) { return std::pow(10.0, decibels / 20); }

// Close enough before encoding, and close enough in the file: far below what a listener tells apart.
constexpr double settledLu = 0.1;
constexpr double settledInFileLu = 0.2;
// The most a file may miss by when the encoder will not let it settle.
constexpr double acceptedInFileLu = 0.5;
// The limiter holds the samples to its ceiling; what a true peak between them adds may be this much.
constexpr double settledPeakDb = 0.05;
// Room under the file's peak limit for what an encoder adds to the peaks.
constexpr double encoderHeadroomDb = 0.5;
constexpr int maxRounds = 16;
constexpr int maxEncodings = 3;

std::string describe(const Loudness& loudness) {
    return std::to_string(loudness.integratedLufs) + " LUFS, peaks at " + std::to_string(loudness.truePeakDbfs) +
           " dBFS";
}

}  // namespace

Loudness measureLoudness(std::span<const float> mono, int sampleRate) {
    std::unique_ptr<ebur128_state, MeterCloser> meter(
        ebur128_init(1, static_cast<unsigned long>(sampleRate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!meter) throw std::runtime_error("libebur128: cannot start a loudness meter");
    // One channel heard on both speakers counts as much as the two channels of a stereo piece.
    if (ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS ||
        ebur128_add_frames_float(meter.get(), mono.data(), mono.size()) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: cannot measure the piece");
    }
    Loudness loudness;
    double peak = 0;
    if (ebur128_loudness_global(meter.get(), &loudness.integratedLufs) != EBUR128_SUCCESS ||
        ebur128_true_peak(meter.get(), 0, &peak) != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128: no loudness for the piece");
    }
    loudness.truePeakDbfs = decibels(peak);
    return loudness;
}

Normalised normaliseLoudness(std::vector<float>& mono, int sampleRate, LoudnessTarget target) {
    const Loudness before = measureLoudness(mono, sampleRate);
    Normalised done{0, 0, before};
    if (!std::isfinite(before.integratedLufs)) return done;

    done.gainDb = target.integratedLufs - before.integratedLufs;
    // A gain alone moves the loudness and the peaks by as much as itself.
    if (before.truePeakDbfs + done.gainDb <= target.truePeakDbfs) {
        const auto gain = static_cast<float>(linear(done.gainDb));
        for (float& sample : mono) sample *= gain;
        done.result = {target.integratedLufs, before.truePeakDbfs + done.gainDb};
        return done;
    }
    const std::vector<float> original = mono;
    // The limiter works on samples; a true peak between them may still stand above its ceiling,
    // so the ceiling comes down by what is left over.
    double ceilingDb = target.truePeakDbfs;
    for (int round = 0; round < maxRounds; ++round) {
        const auto gain = static_cast<float>(linear(done.gainDb));
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = original[i] * gain;
        done.limitedDb = -decibels(limitPeaks(mono, static_cast<float>(linear(ceilingDb)), sampleRate));
        done.result = measureLoudness(mono, sampleRate);
        const double missing = target.integratedLufs - done.result.integratedLufs;
        const double over = done.result.truePeakDbfs - target.truePeakDbfs;
        if (std::fabs(missing) <= settledLu && over <= settledPeakDb) return done;
        done.gainDb += missing;
        if (over > 0) ceilingDb -= over;
    }
    throw std::runtime_error("cannot bring the piece to " + std::to_string(target.integratedLufs) +
                             " LUFS with peaks under " + std::to_string(target.truePeakDbfs) + " dBFS: it reached " +
                             describe(done.result));
}

Bytes encodeAtLoudness(std::vector<float>& mono, int sampleRate, const Codec& codec, LoudnessTarget target) {
    LoudnessTarget aim{target.integratedLufs, target.truePeakDbfs - encoderHeadroomDb};
    if (!std::isfinite(normaliseLoudness(mono, sampleRate, aim).result.integratedLufs)) return codec.encode(mono);
    // An encoder does not change every file alike, so the aim may not settle: the closest file wins,
    // as long as it stays within what a listener cannot tell from the target.
    std::optional<std::pair<Bytes, Loudness>> closest;
    auto distance = [&](const Loudness& l) { return std::fabs(target.integratedLufs - l.integratedLufs); };
    for (int encoding = 0; encoding < maxEncodings; ++encoding) {
        Bytes file = codec.encode(mono);
        const Loudness heard = measureLoudness(codec.decode(file), sampleRate);
        if (!std::isfinite(heard.integratedLufs)) throw std::runtime_error("the encoded piece decodes to silence");
        const double missing = target.integratedLufs - heard.integratedLufs;
        const double over = heard.truePeakDbfs - target.truePeakDbfs;
        if (std::fabs(missing) <= settledInFileLu && over <= 0) return file;
        if (over <= 0 && (!closest || distance(heard) < distance(closest->second))) closest.emplace(file, heard);
        // The encoder changes the next file as it changed this one: make up for it.
        aim.integratedLufs += missing;
        if (over > 0) aim.truePeakDbfs -= over;
        normaliseLoudness(mono, sampleRate, aim);
    }
    if (closest && distance(closest->second) <= acceptedInFileLu) return std::move(closest->first);
    throw std::runtime_error("cannot make a file of " + std::to_string(target.integratedLufs) +
                             " LUFS with peaks under " + std::to_string(target.truePeakDbfs) + " dBFS: it reached " +
                             (closest ? describe(closest->second) : std::string("no file under the peak limit")));
}

}  // namespace keyfall::tools
