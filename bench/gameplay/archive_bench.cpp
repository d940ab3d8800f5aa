#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/song/song_archive.h"
#include "platform/assets/asset_archives.h"
#include "platform/audio/music/timeline.h"
#include "platform/storage/files.h"
#include "tests/audio/fixtures/encoders.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::gameplay {
namespace {

const std::string passPhrase = "bench123";
const Bytes salt(13, 0x2a);

std::filesystem::path workFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = std::filesystem::temp_directory_path() / "keyfall-archive-bench";
        std::filesystem::create_directories(f);
        Encryption::configure(passPhrase, salt);
        return f;
    }();
    return folder;
}

// A three-minute song archive: an MP3 clip and a timeline of 720 events, zipped and encrypted.
const std::filesystem::path& threeMinuteSong() {
    static const std::filesystem::path file = [] {
        std::string timeline = R"({"name": "song", "clip": "song.mp3", "sampleRate": 44100, "tracks": [)";
        timeline += R"({"id": "SongTrack", "events": [)";
        for (int i = 0; i < 720; ++i) {
            if (i > 0) timeline += ',';
            timeline += "{\"start\": ";
            timeline += std::to_string(i * 11025);
            timeline += '}';
        }
        timeline += "]}]}";
        Bytes clip = audio::testing::encodeMp3(audio::testing::sine(440, 180, 44100, 2), 44100, 2);
        storage::writeWhole(
            workFolder() / "song.zip",
            keyfall::tools::zipArchive({{"song.timeline.json", toBytes(timeline)}, {"song.mp3", clip, true}}));
        Encryption::Encrypt(workFolder() / "song.zip", workFolder() / "song");
        return workFolder() / "song";
    }();
    return file;
}

// Decrypt, open, parse and decode: what a song launch does before its one second of priming, so the
// time per iteration in seconds is the fraction of that second.
void loadThreeMinuteSong(benchmark::State& state) {
    const std::filesystem::path& file = threeMinuteSong();
    for (auto _ : state) {
        assets::AssetArchives archives;
        std::shared_ptr<audio::Timeline> timeline = openSongArchive(file, "song", archives);
        benchmark::DoNotOptimize(timeline.get());
    }
}
BENCHMARK(loadThreeMinuteSong)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keyfall::gameplay
