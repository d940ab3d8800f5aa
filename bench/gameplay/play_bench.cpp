// The play field's costs: one frame of a run with the field full, two touches judged and tweens
// running; the tiles' arrival on the music as heard over a whole song and two faster laps, through a
// device heard late with and without the matching offset; and the time a
// song takes from `setup` to its completion callback beyond the second of priming; and the memory a
// three-minute song holds while loaded and after going home.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "app/automation/autoplay_player.h"
#include "app/automation/sync_meter.h"
#include "catalog/game_stats.h"
#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/objects/object.h"
#include "platform/storage/files.h"
#include "tests/gameplay/play_field/play_field_world.h"
#include "tools/archives/zip_writer.h"

namespace {

using keyfall::testing::PlayFieldWorld;

std::vector<double> notesEvery(double spacing, double seconds) {
    std::vector<double> notes;
    for (double at = 1; at < seconds; at += spacing) notes.push_back(at);
    return notes;
}

constexpr double frameSeconds = 1.0 / 60;

void BM_PlayFrame(benchmark::State& state) {
    PlayFieldWorld world({notesEvery(0.25, 200)});
    world.open();
    keyfall::app::AutoplayPlayer player(world.engine(), {});
    world.engine().addSystem(keyfall::engine::FramePhase::BeforeUpdate, [&] { player.play(); });
    world.runUntil([&] { return keyfall::gameplay::RectangleParent::isGameStart; }, 2);
    world.seconds(2);
    int frame = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Two fingers touch empty space above the tiles every other frame, so touches are judged.
        if (++frame % 2 == 0) {
            world.runner().tap({-1, 4.8f, 0}, 1);
            world.runner().tap({1, 4.8f, 0}, 2);
        }
        world.frames(1);
    }
    state.counters["tiles"] = static_cast<double>(world.field().trackNotes.size());
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() /
                            static_cast<double>(state.iterations());
    state.counters["shareOf60HzFrame"] = perFrame / frameSeconds;
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// Arguments: the device's unreported latency and the player's stored offset, in milliseconds, and
// the device's rate (the song is decoded at 44100 Hz); the error is against the song as heard.
void BM_SyncErrorOverASongAndTwoLaps(benchmark::State& state) {
    for (auto _ : state) {
        keyfall::testing::WorldSetup setup{notesEvery(0.3, 60)};
        setup.audioLatencyMs = static_cast<int>(state.range(0));
        setup.audioRate = static_cast<int>(state.range(2));
        PlayFieldWorld world(setup);
        keyfall::catalog::GameStats::setAudioOffsetMs(static_cast<std::int32_t>(state.range(1)));
        world.open();
        keyfall::app::AutoplayPlayer player(world.engine(), {});
        keyfall::app::SyncMeter meter;
        world.engine().addSystem(keyfall::engine::FramePhase::BeforeUpdate, [&] { player.play(); });
        world.engine().addSystem(keyfall::engine::FramePhase::Late,
                                 [&] { meter.observe(world.field(), world.song()); });
        world.runUntil([&] { return world.field().flagShouldIncreaseCrown >= 3; }, 200);
        const keyfall::app::SyncMeter::Summary sync = meter.summary();
        state.counters["tiles"] = static_cast<double>(sync.tiles);
        state.counters["p50_ms"] = sync.p50;
        state.counters["p99_ms"] = sync.p99;
        state.counters["max_ms"] = sync.max;
    }
}
BENCHMARK(BM_SyncErrorOverASongAndTwoLaps)
    ->ArgNames({"latency_ms", "offset_ms", "rate"})
    ->Args({0, 0, 44100})
    ->Args({40, 0, 44100})
    ->Args({40, 40, 44100})
    ->Args({40, 40, 48000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SetupToCallbackBeyondPriming(benchmark::State& state) {
    keyfall::gameplay::Encryption::configure("abcd1234", keyfall::Bytes(13, 7));
    keyfall::testing::WorldSetup setup{notesEvery(0.3, 180)};
    setup.mp3 = true;
    PlayFieldWorld world(setup);
    const std::filesystem::path clips = world.folder() / "assets/AudioClips";
    keyfall::storage::writeWhole(
        world.folder() / "plain",
        keyfall::tools::zipArchive({{"Test.timeline.json", keyfall::storage::readWhole(clips / "Test.timeline.json")},
                                    {"test.mp3", keyfall::storage::readWhole(clips / "test.mp3")}}));
    keyfall::gameplay::Encryption::Encrypt(world.folder() / "plain", world.folder() / "archive");
    keyfall::catalog::SongInfo& song = *world.record();
    song.isNeedDownload = true;
    song.assetName = "Test";
    song.pathSoundTrack = (world.folder() / "archive").string();
    world.frames(1);
    for (auto _ : state) {
        bool done = false;
        const auto begin = std::chrono::steady_clock::now();
        world.song().setup([&] { done = true; });
        int frames = 0;
        world.runUntil([&] { return ++frames, done; }, 5);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(wall);
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_SetupToCallbackBeyondPriming)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The process's resident memory in MiB, from /proc/self/status.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

void BM_MemoryOfASongLoadedAndAfterGoingHome(benchmark::State& state) {
    for (auto _ : state) {
        PlayFieldWorld world({notesEvery(0.3, 180)});
        state.counters["beforeLoad_MiB"] = residentMiB();
        world.open();
        state.counters["loaded_MiB"] = residentMiB();
        world.song().unloadSoundFile();
        state.counters["afterUnload_MiB"] = residentMiB();
    }
}
BENCHMARK(BM_MemoryOfASongLoadedAndAfterGoingHome)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
