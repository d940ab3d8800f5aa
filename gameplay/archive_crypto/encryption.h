#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/bytes.h"

namespace keyfall::crypto {
class CipherTransform;
}

namespace keyfall::gameplay {

// Reads and makes encrypted song archives: the AES-256-CBC/PKCS#7 ciphertext of the archive, with
// key and IV taken from one key stream of the pass phrase and the salt (bytes 0-31 and 32-47).
// The pass phrase and the 13-byte salt are deployment settings, configured once at start-up.
class Encryption {
public:
    static constexpr std::size_t saltSize = 13;

    // Sets the pass phrase and salt of the content server's archives.
    static void configure(std::string passPhrase, Bytes salt);

    // The archive file decrypted with the configured pass phrase.
    static Bytes Decrypt(const std::filesystem::path& input);
    // The archive file decrypted with `skey` and the configured salt. An empty file gives an empty
    // result; a wrong key, damaged data or a length that is not a multiple of 16 is a CryptoError.
    static Bytes Decrypt(const std::filesystem::path& input, const std::string& skey);
    // Encrypts a file with the configured pass phrase.
    static void Encrypt(const std::filesystem::path& input, const std::filesystem::path& output);
    // Encrypts a file with `skey` and the configured salt into `output` (replaced whole); an empty
    // input writes nothing.
    static void Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                        const std::string& skey);
    // Runs all of `data` through the transform and completes the final block.
    static Bytes PerformCryptography(crypto::CipherTransform& cryptoTransform, std::span<const std::uint8_t> data);
    // True when there is at least one byte to work on.
    static bool CanPerformCryptography(std::span<const std::uint8_t> data) { return !data.empty(); }

private:
    static const Bytes& salt();
    static const std::string& passPhrase();
};

}  // namespace keyfall::gameplay
