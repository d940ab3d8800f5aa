#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/audio/mixer/bus_limiter.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::audio {
namespace {

constexpr std::size_t blockFrames = 1024;

// One device block with the song sped up after a lap and a chord of note sounds over it, on a device
// at the clips' rate (the notes are copied) or at 48 kHz (every clip is stepped between its frames),
// with clips in mono (as the game's songs and notes are) or in stereo.
void renderBlock(benchmark::State& state) {
    const auto oneShots = static_cast<int>(state.range(0));
    const auto outputRate = static_cast<int>(state.range(1));
    const auto channels = static_cast<int>(state.range(2));
    // Notes last a whole number of blocks, so a new chord starts just as the last one ends.
    constexpr std::size_t noteBlocks = 64;
    auto song = std::make_shared<Clip>("song", testing::sine(440, 180, 44100, channels), 44100, channels);
    auto note = std::make_shared<Clip>("note", testing::sine(880, noteBlocks * blockFrames / 44100.0, 44100, channels),
                                       44100, channels);
    Mixer mixer;
    mixer.setOutputRate(outputRate);
    std::unique_ptr<Voice> voice = mixer.createVoice();
    voice->setClip(song);
    voice->setPitch(1.15f);
    std::vector<float> out(blockFrames * 2);
    std::size_t blocks = 0;
    for (auto _ : state) {
        if (!voice->isPlaying()) voice->play();
        if (blocks++ % noteBlocks == 0) {
            for (int i = 0; i < oneShots; ++i) mixer.playOneShot(note, 0.5f);
        }
        mixer.renderForDevice(out.data(), blockFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * blockFrames));
}
BENCHMARK(renderBlock)->ArgsProduct({{0, 8}, {44100, 48000}, {1, 2}});

// The ceiling over one device block: a mix within full scale (only its peak is looked at), and one
// beyond it that is turned down frame by frame.
void limitBlock(benchmark::State& state) {
    const float level = static_cast<float>(state.range(0)) / 100;
    const std::vector<float> mix = testing::sine(441, static_cast<double>(blockFrames) / 44100, 44100, 2, level);
    std::vector<float> out(mix.size());
    detail::BusLimiter limiter;
    for (auto _ : state) {
        std::copy(mix.begin(), mix.end(), out.begin());
        limiter.apply(out.data(), blockFrames, 44100);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * blockFrames));
}
BENCHMARK(limitBlock)->Arg(90)->Arg(400);

}  // namespace
}  // namespace keyfall::audio
