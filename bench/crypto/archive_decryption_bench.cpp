// A song archive decrypted from its file as the game does it, beside the cipher alone in aes_bench.cpp,
// so one run of bench_crypto gives the ratio; and the openssl tool on the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/archive_crypto/key_derivation.h"
#include "platform/storage/files.h"

namespace keyfall::gameplay {
namespace {

const std::string passPhrase = "bench123";
const Bytes salt(13, 0x2a);

// A 10 MiB archive of patterned bytes, encrypted.
const std::filesystem::path& tenMiBArchive() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "keyfall-decryption-bench";
        std::filesystem::create_directories(folder);
        Encryption::configure(passPhrase, salt);
        Bytes plain(10 * 1024 * 1024);
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 131 + 7);
        storage::writeWhole(folder / "plain", plain);
        Encryption::Encrypt(folder / "plain", folder / "ten_mib");
        return folder / "ten_mib";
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

}  // namespace
}  // namespace keyfall::gameplay
