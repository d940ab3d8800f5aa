#include "own_music/onset_detection.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "own_music/song_parts.h"

namespace keyfall::own_music {

namespace {

// Onsets: 23 ms windows a 5.8 ms hop apart at 22050 Hz; fine enough that an onset lands within a few
// milliseconds.
constexpr uint_t onsetWindow = 512;
constexpr uint_t onsetHop = 128;
// Beats: coarser, since the grid is a line fitted through many of them.
constexpr uint_t beatWindow = 1024;
constexpr uint_t beatHop = 512;
// An onset's strength is the highest detection value this many hops either side of it.
constexpr std::size_t strengthReach = 3;

struct OnsetCloser {
    void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct TempoCloser {
    void operator()(aubio_tempo_t* tempo) const { del_aubio_tempo(tempo); }
};
struct VectorCloser {
    void operator()(fvec_t* vector) const { del_fvec(vector); }
};
using Vector = std::unique_ptr<fvec_t, VectorCloser>;

// Calls `step` with each hop of the samples in turn, the last one filled up with silence.
template <typename Step>
void eachHop(std::span<const float> mono, uint_t hopSize, fvec_t* hop, Step step) {
    for (std::size_t start = 0; start < mono.size(); start += hopSize) {
        const std::size_t count = std::min<std::size_t>(hopSize, mono.size() - start);
        std::copy_n(mono.begin() + static_cast<std::ptrdiff_t>(start), count, hop->data);
        std::fill(hop->data + count, hop->data + hopSize, smpl_t{0});
        step();
    }
}

std::vector<Onset> detectOnsets(std::span<const float> mono, uint_t rate, const OnsetSettings& settings) {
    std::unique_ptr<aubio_onset_t, OnsetCloser> onset(
        new_aubio_onset(settings.method.c_str(), onsetWindow, onsetHop, rate));
    Vector hop(new_fvec(onsetHop));
    Vector found(new_fvec(1));
    if (!onset || !hop || !found) throw std::runtime_error("libaubio: cannot start onset detection");
    aubio_onset_set_threshold(onset.get(), static_cast<smpl_t>(settings.threshold));
    aubio_onset_set_silence(onset.get(), static_cast<smpl_t>(settings.silenceDb));
    // The detection value that found an onset lies this many hops after the time reported for it.
    const std::size_t delayHops = aubio_onset_get_delay(onset.get()) / onsetHop;

    std::vector<Onset> onsets;
    std::vector<smpl_t> descriptor;
    std::vector<std::size_t> onsetHops;
    eachHop(mono, onsetHop, hop.get(), [&] {
        aubio_onset_do(onset.get(), hop.get(), found.get());
        descriptor.push_back(aubio_onset_get_descriptor(onset.get()));
        if (found->data[0] == 0) return;
        const uint_t at = aubio_onset_get_last(onset.get());
        onsets.push_back({static_cast<double>(at) / rate, 0});
        onsetHops.push_back(at / onsetHop + delayHops);
    });
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const std::size_t from = onsetHops[i] > strengthReach ? onsetHops[i] - strengthReach : 0;
        const std::size_t to = std::min(descriptor.size(), onsetHops[i] + strengthReach + 1);
        if (from < to) onsets[i].strength = *std::max_element(descriptor.begin() + from, descriptor.begin() + to);
    }
    return onsets;
}

std::vector<double> detectBeats(std::span<const float> mono, uint_t rate, double silenceDb) {
    std::unique_ptr<aubio_tempo_t, TempoCloser> tempo(new_aubio_tempo("default", beatWindow, beatHop, rate));
    Vector hop(new_fvec(beatHop));
    Vector beat(new_fvec(2));
    if (!tempo || !hop || !beat) throw std::runtime_error("libaubio: cannot start beat tracking");
    aubio_tempo_set_silence(tempo.get(), static_cast<smpl_t>(silenceDb));
    std::vector<double> beats;
    eachHop(mono, beatHop, hop.get(), [&] {
        aubio_tempo_do(tempo.get(), hop.get(), beat.get());
        if (beat->data[0] != 0) beats.push_back(aubio_tempo_get_last_s(tempo.get()));
    });
    return beats;
}

// Time a detector needs to settle before a part's own stretch: the onsets' adaptive threshold looks
// back a fraction of a second, the beat tracker a few seconds.
constexpr double onsetLeadSeconds = 1;
constexpr double beatLeadSeconds = 5;

// What `detect` finds in each part of the song, heard from `leadSeconds` before the part's start and
// kept only where it lies inside the part, in order.
// The samples' frames [from, to) of the heard mix: each of its samples is the mean of `pair` frames of
// all channels (a rough low-pass that keeps the notes' starts where they are).
std::vector<float> heardMix(std::span<const float> samples, std::size_t channels, std::size_t pair, std::size_t from,
                            std::size_t to) {
    std::vector<float> mix(to - from);
    const float share = 1.0f / static_cast<float>(channels * pair);
    for (std::size_t i = from; i < to; ++i) {
        float sum = 0;
        for (std::size_t k = 0; k < channels * pair; ++k) sum += samples[channels * pair * i + k];
        mix[i - from] = share * sum;
    }
    return mix;
}

// Keeps what lies inside [from, to) seconds, moved by `offset` seconds.
template <typename Item, typename Time>
void keepInside(std::vector<Item>& found, std::vector<Item>& kept, double offset, double from, double to, Time time) {
    for (Item item : found) {
        time(item) += offset;
        if (time(item) >= from && time(item) < to) kept.push_back(item);
    }
}

}  // namespace

DetectedRhythm detectRhythm(std::span<const float> samples, int channels, int sampleRate,
                            const OnsetSettings& settings) {
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t pair = sampleRate >= 32000 ? 2 : 1;
    const auto rate = static_cast<uint_t>(sampleRate / static_cast<int>(pair));
    const auto onsetLead = static_cast<std::size_t>(onsetLeadSeconds * rate);
    const auto beatLead = static_cast<std::size_t>(beatLeadSeconds * rate);
    // Each part is mixed, then searched for onsets and beats, on a thread of its own.
    std::vector<DetectedRhythm> parts = analyseInParts(samples.size() / width / pair, [&](SongPart part) {
        const std::size_t from = part.from > beatLead ? part.from - beatLead : 0;
        const std::vector<float> mix = heardMix(samples, width, pair, from, part.to);
        const std::size_t onsetFrom = std::max(from, part.from > onsetLead ? part.from - onsetLead : 0);
        const double start = static_cast<double>(part.from) / rate, end = static_cast<double>(part.to) / rate;
        DetectedRhythm found;
        std::vector<Onset> onsets = detectOnsets(std::span<const float>(mix).subspan(onsetFrom - from), rate, settings);
        keepInside(onsets, found.onsets, static_cast<double>(onsetFrom) / rate, start, end,
                   [](Onset& onset) -> double& { return onset.seconds; });
        std::vector<double> beats = detectBeats(mix, rate, settings.silenceDb);
        keepInside(beats, found.beats, static_cast<double>(from) / rate, start, end,
                   [](double& beat) -> double& { return beat; });
        return found;
    });
    DetectedRhythm rhythm;
    for (const DetectedRhythm& part : parts) {
        rhythm.onsets.insert(rhythm.onsets.end(), part.onsets.begin(), part.onsets.end());
        rhythm.beats.insert(rhythm.beats.end(), part.beats.begin(), part.beats.end());
    }
    return rhythm;
}

}  // namespace keyfall::own_music
