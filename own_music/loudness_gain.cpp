/*
 * Finds the gain that brings a song to the target loudness without pushing its peaks over the
 * ceiling. Loudness is measured first, because the gain it asks for decides which peaks matter.
 */
#include "own_music/loudness_gain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "own_music/song_parts.h"
#include "platform/audio/loudness/loudness_meter.h"

namespace keyfall::own_music {

LoudnessGain measureLoudnessGain(std::span<const float> samples, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("loudness: 1 or 2 channels");
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    auto partOf = [&](SongPart part) { return samples.subspan(part.from * width, (part.to - part.from) * width); };

    // Each part measured on its own, the parts' gating blocks then weighed together.
    const std::vector<audio::LoudnessMeter> meters =
        analyseInParts(frames, [&](SongPart part) { return audio::LoudnessMeter(partOf(part), channels, sampleRate); });
    LoudnessGain result;
    result.integratedLufs = audio::LoudnessMeter::integratedLufs(meters);
    // Without a finite loudness, as for silence, no gain can be derived, so gainDb keeps its
    // initial value.
    if (!std::isfinite(result.integratedLufs)) {
        result.truePeakDbfs = -HUGE_VAL;
        return result;
    }
    result.gainDb = targetLufs - result.integratedLufs;
    // Peaks below this level cannot limit the gain. With a ceiling of -1 and a gain of 6, it is
    // -7; a peak at -3 would cut the gain to 2.
    const double floorDbfs = peakCeilingDbfs - result.gainDb;
    const std::vector<double> peaks = analyseInParts(
        frames, [&](SongPart part) { return audio::truePeakNear(partOf(part), channels, sampleRate, floorDbfs); });
    result.truePeakDbfs = *std::max_element(peaks.begin(), peaks.end());
    result.gainDb = std::min(result.gainDb, peakCeilingDbfs - result.truePeakDbfs);
    return result;
}

}  // namespace keyfall::own_music
