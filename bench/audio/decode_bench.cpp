#include <benchmark/benchmark.h>

#include <optional>

#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/sdl/sound/sdl_audio_device.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::audio {
namespace {

// A song's worth of MP3, decoded whole as a timeline's clip is: at its own 44100 Hz, or for a device
// at 48 or 96 kHz, which the clip is resampled to as it is decoded.
void decodeThreeMinuteMp3(benchmark::State& state) {
    static const Bytes mp3 = testing::encodeMp3(testing::sine(440, 180, 44100, 2), 44100, 2);
    const auto deviceRate = static_cast<int>(state.range(0));
    Mixer mixer;
    std::optional<sdl::AudioDevice> device;
    if (deviceRate != 44100) device.emplace(mixer, deviceRate);
    for (auto _ : state) {
        std::shared_ptr<Clip> clip = decodeClip("song", mp3);
        benchmark::DoNotOptimize(clip->frames());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mp3.size()));
}
BENCHMARK(decodeThreeMinuteMp3)
    ->ArgName("device_rate")
    ->Arg(44100)
    ->Arg(48000)
    ->Arg(96000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keyfall::audio
