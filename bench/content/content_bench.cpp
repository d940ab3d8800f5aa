#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/audio/loudness/loudness_meter.h"
#include "songsheet/sheet_parser.h"
#include "tools/audio/clip_codecs.h"
#include "tools/audio/loudness.h"
#include "tools/audio/mp3_encoder.h"
#include "tools/audio/piano_renderer.h"
#include "tools/audio/song_render.h"
#include "tools/content_build/content_builder.h"
#include "tools/content_build/content_sources.h"

// The steps one song of the content set goes through, and one whole song built from nothing; the
// full set's time is bench/content/full_build.sh's to measure.
namespace keyfall::tools {
namespace {

const ContentSources& sources() {
    static const ContentSources sources(KEYFALL_CONTENT_SOURCE_DIR);
    return sources;
}

// Summit: 71 seconds, the busiest of the built-in songs.
const std::string& summitSheet() {
    static const std::string text = sources().songSheet("Summit", catalog::Price::unlocked());
    return text;
}

void generateSheet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sources().songSheet("Havana", catalog::Price::unlocked()));
}
BENCHMARK(generateSheet)->Unit(benchmark::kMicrosecond);

void parseSheet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(songsheet::parseSheet(summitSheet(), "Summit"));
}
BENCHMARK(parseSheet)->Unit(benchmark::kMicrosecond);

void renderSong(benchmark::State& state) {
    PianoRenderer piano;
    const songsheet::Sheet sheet = songsheet::parseSheet(summitSheet(), "Summit");
    for (auto _ : state) benchmark::DoNotOptimize(tools::renderSong(sheet, piano).samples.data());
}
BENCHMARK(renderSong)->Unit(benchmark::kMillisecond);

void encodeSongMp3(benchmark::State& state) {
    PianoRenderer piano;
    const RenderedSong song = tools::renderSong(songsheet::parseSheet(summitSheet(), "Summit"), piano);
    for (auto _ : state) benchmark::DoNotOptimize(encodeMp3(song.samples, ClipTiming::sampleRate, 1).data());
}
BENCHMARK(encodeSongMp3)->Unit(benchmark::kMillisecond);

const RenderedSong& summitSong() {
    static const RenderedSong song = [] {
        PianoRenderer piano;
        return tools::renderSong(songsheet::parseSheet(summitSheet(), "Summit"), piano);
    }();
    return song;
}

// What the player hears of the song's clip.
const std::vector<float>& summitClip() {
    static const std::vector<float> clip = [] {
        std::vector<float> samples = summitSong().samples;
        return mp3Codec().decode(encodeAtLoudness(samples, ClipTiming::sampleRate, mp3Codec()));
    }();
    return clip;
}

void decodeSongMp3(benchmark::State& state) {
    const Codec codec = mp3Codec();
    const Bytes file = codec.encode(summitClip());
    for (auto _ : state) benchmark::DoNotOptimize(codec.decode(file).data());
}
BENCHMARK(decodeSongMp3)->Unit(benchmark::kMillisecond);

void measureSongLoudness(benchmark::State& state) {
    const std::vector<float>& clip = summitClip();
    for (auto _ : state) benchmark::DoNotOptimize(audio::integratedLoudness(clip, 1, ClipTiming::sampleRate));
}
BENCHMARK(measureSongLoudness)->Unit(benchmark::kMillisecond);

// Under the peak limit of the clips, as the build checks a clip.
void measureSongTruePeak(benchmark::State& state) {
    const std::vector<float>& clip = summitClip();
    for (auto _ : state) benchmark::DoNotOptimize(audio::truePeakNear(clip, 1, ClipTiming::sampleRate, -1));
}
BENCHMARK(measureSongTruePeak)->Unit(benchmark::kMillisecond);

// The song brought to the clip's loudness and encoded, as the build makes its clip.
void encodeSongAtLoudness(benchmark::State& state) {
    const Codec codec = mp3Codec();
    const RenderedSong& song = summitSong();
    for (auto _ : state) {
        std::vector<float> samples = song.samples;
        benchmark::DoNotOptimize(encodeAtLoudness(samples, ClipTiming::sampleRate, codec).data());
    }
}
BENCHMARK(encodeSongAtLoudness)->Unit(benchmark::kMillisecond);

// Render, encode, preview, archive and encryption of one song, into an empty folder each time.
void buildOneSong(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "keyfall-content-bench";
    BuildOptions options;
    options.contentFolder = KEYFALL_CONTENT_SOURCE_DIR;
    options.outFolder = folder / "content";
    options.assetFolder = folder / "assets";
    options.settingsFile = folder / "settings.json";
    options.soundFont = PianoRenderer::defaultSoundFont;
    options.only = {"JingleBell"};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(options.outFolder);
        state.ResumeTiming();
        std::ostringstream log;
        buildContent(options, log);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(buildOneSong)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keyfall::tools
