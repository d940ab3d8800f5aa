/*
 * Turns the bytes of a player's file into tiles: the clip is decoded at the analysis rate, its
 * length checked, its loudness and rhythm worked out side by side, and its onsets thinned into
 * tiles. A song that fails a check leaves as an AnalysisError with its own reason, so a returned
 * song has passed them all.
 */
#include "own_music/song_analysis.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "own_music/analysis_error.h"
#include "own_music/tile_placing.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoding.h"

namespace keyfall::own_music {

namespace {

std::shared_ptr<audio::Clip> decode(const std::string& name, const Bytes& bytes) {
    if (bytes.empty()) throw AnalysisError(RefusalReason::Empty, name + ": the file is empty");
    try {
        return audio::decodeClipFor(name, bytes, analysisRate);
    } catch (const audio::ClipTooLong& e) {
        throw AnalysisError(RefusalReason::TooLong, name + ": longer than ten minutes (" + std::string(e.what()) + ")");
    } catch (const audio::AudioError& e) {
        throw AnalysisError(RefusalReason::NotAudio, name + ": not audio we can play (" + std::string(e.what()) + ")");
    }
}

}  // namespace

std::vector<int> tileFrames(const AnalysedSong& song) {
    std::vector<int> frames;
    frames.reserve(song.tiles.size());
    // Moving an onset onto the beat grid can put a tile just before zero, hence the floor at 0.
    // The clamping and rounding match ownTimelineJson, so both count the same frames.
    for (double seconds : song.tiles)
        frames.push_back(static_cast<int>(std::lround(std::max(0.0, seconds) * analysisRate)));
    return frames;
}

AnalysedSong analyseSong(const std::string& name, const Bytes& bytes, Difficulty difficulty,
                         const OnsetSettings& settings) {
    const std::shared_ptr<audio::Clip> clip = decode(name, bytes);
    const std::shared_ptr<const std::vector<float>> samples = clip->storedSamples();
    AnalysedSong song;
    song.seconds = static_cast<double>(clip->frames()) / analysisRate;
    // Exactly 600 seconds still passes.
    if (song.seconds > longestSongSeconds) {
        throw AnalysisError(RefusalReason::TooLong, name + ": longer than ten minutes");
    }
    // The loudness is measured while the rhythm is heard.
    std::future<LoudnessGain> loudness =
        std::async(std::launch::async, [&] { return measureLoudnessGain(*samples, clip->channels(), analysisRate); });
    // If this throws, the future's destructor waits for the loudness thread, which still reads
    // `samples` and `clip`; both are declared earlier and so outlive it.
    const DetectedRhythm rhythm = detectRhythm(*samples, clip->channels(), analysisRate, settings);
    song.loudness = loudness.get();
    if (!std::isfinite(song.loudness.integratedLufs)) throw AnalysisError(RefusalReason::Silent, name + ": silent");
    song.onsets = rhythm.onsets.size();
    // Counts onsets as detected, before tiles are thinned out: 20 pass, 19 are refused.
    if (song.onsets < fewestOnsets) {
        throw AnalysisError(RefusalReason::TooFewOnsets, name + ": too few notes to play (" +
                                                             std::to_string(song.onsets) + " onsets, at least " +
                                                             std::to_string(fewestOnsets) + " needed)");
    }
    song.tiles = placeTiles(rhythm, difficulty);
    return song;
}

}  // namespace keyfall::own_music
