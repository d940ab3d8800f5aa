#include "tools/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/audio/loudness/loudness_meter.h"
#include "tools/audio/peak_limiter.h"

namespace keyfall::tools {

namespace {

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

Normalised normaliseLoudness(std::vector<float>& mono, int sampleRate, double integratedLufs, double ceilingDbfs) {
    const double before = audio::integratedLoudness(mono, 1, sampleRate);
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
        done.integratedLufs = audio::integratedLoudness(mono, 1, sampleRate);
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
        const Loudness heard{audio::integratedLoudness(decoded, 1, sampleRate),
                             audio::truePeakNear(decoded, 1, sampleRate, target.truePeakDbfs)};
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
