// A downloaded song archive: decrypted, opened as an archive and its timeline "song" loaded, as the
// download check and the launcher do. The key is a test key of this target, never a deployment's.
// Fuzzing mutates the archive inside its encryption (see the mutator below); the replay takes the
// files as they stand.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_input.h"
#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/song/song_archive.h"
#include "platform/assets/asset_archives.h"
#include "tests/support/temp_dir.h"

#ifdef KEYFALL_FUZZING
#include <algorithm>

#include "gameplay/archive_crypto/key_derivation.h"
#include "platform/crypto/aes256_cbc.h"
#include "platform/crypto/crypto_error.h"
#endif

namespace {

const std::string testPassPhrase = "fuzz2026";
const keyfall::Bytes testSalt(keyfall::gameplay::Encryption::saltSize, 0x5a);

const std::filesystem::path& archiveFile() {
    static const keyfall::testing::TempDir dir;
    static const std::filesystem::path file = [] {
        keyfall::gameplay::Encryption::configure(testPassPhrase, testSalt);
        return dir / "42";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = archiveFile();
    keyfall::fuzz::writeInput(file, data, size);
    try {
        keyfall::gameplay::checkSongArchive(file, "song");
    } catch (const keyfall::gameplay::SongArchiveError&) {
    }
    try {
        keyfall::assets::AssetArchives archives;
        keyfall::gameplay::openSongArchive(file, "song", archives);
    } catch (const keyfall::gameplay::SongArchiveError&) {
    }
    return 0;
}

#ifdef KEYFALL_FUZZING
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Random changes to ciphertext almost never get past the padding check; changing the plain archive
// and encrypting it again reaches the zip and the timeline behind it. One change in eight is made to
// the ciphertext itself, for the decryption's own checks.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    if (seed % 8 == 0 || maxSize < keyfall::crypto::aesBlockSize) return LLVMFuzzerMutate(data, size, maxSize);
    keyfall::gameplay::KeyDerivation stream(testPassPhrase, testSalt);
    const keyfall::Bytes key = stream.getBytes(keyfall::crypto::aes256KeySize);
    const keyfall::Bytes iv = stream.getBytes(keyfall::crypto::aesBlockSize);
    keyfall::Bytes plain;
    try {
        plain = keyfall::crypto::aes256CbcDecrypt(std::span(data, size), key, iv);
    } catch (const keyfall::crypto::CryptoError&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    // Padding adds one to sixteen bytes.
    const std::size_t plainRoom = maxSize / keyfall::crypto::aesBlockSize * keyfall::crypto::aesBlockSize - 1;
    const std::size_t plainSize = std::min(plain.size(), plainRoom);
    plain.resize(plainRoom);
    plain.resize(LLVMFuzzerMutate(plain.data(), plainSize, plainRoom));
    const keyfall::Bytes cipher = keyfall::crypto::aes256CbcEncrypt(plain, key, iv);
    std::copy(cipher.begin(), cipher.end(), data);
    return cipher.size();
}
#endif
