/*
 * Times AES-256-CBC decryption of a 10 MiB buffer, once into new memory and once in a buffer
 * handed over by move, and a chain of SHA-1 hashes. The two decryption runs build the same
 * encrypted input before their loops, so encrypting it is not measured, and report their
 * throughput through one shared helper.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <utility>

#include "platform/bytes.h"
#include "platform/crypto/aes256_cbc.h"
#include "platform/crypto/sha1.h"

namespace keyfall::crypto {
namespace {

constexpr std::size_t archiveSize = 10 * 1024 * 1024;

// Repeatable filler: with seed 1 the bytes run 1, 132, 7, the third being 263 cut to eight bits.
// As 131 is odd, each byte value comes up once in every 256 bytes.
Bytes patterned(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + seed);
    return bytes;
}

// Called after the timing loop, when the iteration count is final. Each iteration counts as 10
// MiB, and kIsRate divides the sum by the measured time.
void reportMiBPerSecond(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archiveSize));
    state.counters["MiB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * archiveSize) / (1 << 20),
                                                 benchmark::Counter::kIsRate);
}

// Members are initialised in the order declared, so the key and IV have to stay above the
// ciphertext made with them.
struct EncryptedArchive {
    Bytes key = patterned(aes256KeySize, 1);
    Bytes iv = patterned(aesBlockSize, 2);
    Bytes ciphertext = aes256CbcEncrypt(patterned(archiveSize, 3), key, iv);
};

// Decrypting into a new buffer, the ciphertext kept.
void decryptTenMiB(benchmark::State& state) {
    const EncryptedArchive archive;
    for (auto _ : state) {
        Bytes plaintext = aes256CbcDecrypt(std::span(archive.ciphertext), archive.key, archive.iv);
        benchmark::DoNotOptimize(plaintext.data());
    }
    reportMiBPerSecond(state);
}
BENCHMARK(decryptTenMiB)->Unit(benchmark::kMillisecond);

// A downloaded song archive is decrypted in its own buffer before it is opened.
void decryptTenMiBInPlace(benchmark::State& state) {
    const EncryptedArchive archive;
    for (auto _ : state) {
        // The move below gives the buffer away, so each iteration needs its own copy of the
        // ciphertext, made while the clock is stopped.
        state.PauseTiming();
        Bytes download = archive.ciphertext;
        state.ResumeTiming();
        Bytes plaintext = aes256CbcDecrypt(std::move(download), archive.key, archive.iv);
        benchmark::DoNotOptimize(plaintext.data());
    }
    reportMiBPerSecond(state);
}
BENCHMARK(decryptTenMiBInPlace)->Unit(benchmark::kMillisecond);

// The first stage of the archive key derivation: a digest hashed again 99 more times.
void sha1HundredfoldChain(benchmark::State& state) {
    const Bytes seed = toBytes("pass phrase and salt");
    for (auto _ : state) {
        Sha1Digest digest = sha1(seed);
        // Starts at 1 because the digest of the seed is already the first of the 100 hashes.
        for (int round = 1; round < 100; ++round) digest = sha1(digest);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(sha1HundredfoldChain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keyfall::crypto
