#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gameplay/encryption.h"
#include "gameplay/key_derivation.h"
#include "gameplay/song_archive.h"
#include "platform/assets/asset_archives.h"
#include "platform/audio/timeline.h"
#include "platform/storage/files.h"
#include "tests/assets/zip_fixture.h"
#include "tests/audio/fixtures/encoders.h"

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

// A 10 MiB archive of patterned bytes, encrypted.
const std::filesystem::path& tenMiBArchive() {
    static const std::filesystem::path file = [] {
        Bytes plain(10 * 1024 * 1024);
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 131 + 7);
        storage::writeWhole(workFolder() / "plain", plain);
        Encryption::Encrypt(workFolder() / "plain", workFolder() / "ten_mib");
        return workFolder() / "ten_mib";
    }();
    return file;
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
            keyfall::testing::makeZip({{"song.timeline.json", toBytes(timeline)}, {"song.mp3", clip, true}}));
        Encryption::Encrypt(workFolder() / "song.zip", workFolder() / "song");
        return workFolder() / "song";
    }();
    return file;
}

void decryptTenMiBArchive(benchmark::State& state) {
    const std::filesystem::path& file = tenMiBArchive();
    for (auto _ : state) benchmark::DoNotOptimize(Encryption::Decrypt(file).data());
}
BENCHMARK(decryptTenMiBArchive)->Unit(benchmark::kMillisecond);

// The openssl tool decrypting the same file with the same key and IV, for the ratio.
void opensslDecryptTenMiBArchive(benchmark::State& state) {
    const std::filesystem::path& file = tenMiBArchive();
    KeyDerivation stream(passPhrase, salt);
    auto hex = [](const Bytes& bytes) {
        std::string out;
        char digits[3];
        for (std::uint8_t b : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", b);
            out += digits;
        }
        return out;
    };
    std::string key = hex(stream.getBytes(32));
    std::string iv = hex(stream.getBytes(16));
    std::string command =
        "openssl enc -d -aes-256-cbc -K " + key + " -iv " + iv + " -in '" + file.string() + "' -out /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("openssl failed");
    }
}
BENCHMARK(opensslDecryptTenMiBArchive)->Unit(benchmark::kMillisecond);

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
