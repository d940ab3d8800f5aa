/*
 * Times the decode of a synthetic MP3, the whole song analysis, and the loudness and rhythm steps
 * by themselves. The benchmarks share one encoded song, built on first use, so whichever runs
 * first pays for synthesis and encoding before its timed loop starts. The two single-step
 * benchmarks also decode ahead of their loops, which keeps the decode out of their figures.
 */
#include <benchmark/benchmark.h>

#include "own_music/song_analysis.h"
#include "platform/audio/clips/clip_decoding.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/own_music/fixtures/synth_song.h"

namespace keyfall::own_music {
namespace {

// A four-minute stereo MP3 of a made-up song, as a player's file would be.
const Bytes& fourMinuteMp3() {
    static const Bytes mp3 = [] {
        const testing::SynthSong song = testing::synthesiseSong(7, 240);
        std::vector<float> stereo(song.mono.size() * 2);
        // Interleaves the mono signal into two equal channels: sample 3 fills slots 6 and 7.
        for (std::size_t i = 0; i < song.mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = song.mono[i];
        return audio::testing::encodeMp3(stereo, song.sampleRate, 2);
    }();
    return mp3;
}

void decodeFourMinuteMp3(benchmark::State& state) {
    const Bytes& mp3 = fourMinuteMp3();
    // The returned clip is a temporary, so dropping this reference is timed along with the decode.
    for (auto _ : state) benchmark::DoNotOptimize(audio::decodeClipFor("song", mp3, analysisRate)->frames());
}
// Wall time, not the main thread's CPU time, sets the iteration count, so waiting on other threads
// would count too.
BENCHMARK(decodeFourMinuteMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything the import's analysis does: the decode, the loudness, the onsets, beats and tiles.
void analyseFourMinuteMp3(benchmark::State& state) {
    const Bytes& mp3 = fourMinuteMp3();
    for (auto _ : state) benchmark::DoNotOptimize(analyseSong("song", mp3, Difficulty::Hard).tiles.size());
}
BENCHMARK(analyseFourMinuteMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its parts alone, on the decoded song.
void measureLoudnessOfFourMinutes(benchmark::State& state) {
    const std::shared_ptr<audio::Clip> clip = audio::decodeClipFor("song", fourMinuteMp3(), analysisRate);
    // The 2 matches the channel count the MP3 was encoded with.
    for (auto _ : state) benchmark::DoNotOptimize(measureLoudnessGain(*clip->storedSamples(), 2, analysisRate));
}
BENCHMARK(measureLoudnessOfFourMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

void detectRhythmOfFourMinutes(benchmark::State& state) {
    const std::shared_ptr<audio::Clip> clip = audio::decodeClipFor("song", fourMinuteMp3(), analysisRate);
    for (auto _ : state) benchmark::DoNotOptimize(detectRhythm(*clip->storedSamples(), 2, analysisRate).onsets.size());
}
BENCHMARK(detectRhythmOfFourMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace keyfall::own_music
