#include <benchmark/benchmark.h>

#include "platform/audio/clip_decoder.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::audio {
namespace {

// A song's worth of MP3, decoded whole as a timeline's clip is.
void decodeThreeMinuteMp3(benchmark::State& state) {
    static const Bytes mp3 = testing::encodeMp3(testing::sine(440, 180, 44100, 2), 44100, 2);
    for (auto _ : state) {
        std::shared_ptr<Clip> clip = decodeClip("song", mp3);
        benchmark::DoNotOptimize(clip->frames());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mp3.size()));
}
BENCHMARK(decodeThreeMinuteMp3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keyfall::audio
