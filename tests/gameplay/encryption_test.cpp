/*
 * Checks archive encryption from the pass phrase to the finished file. The derived byte stream is
 * compared with independently made vectors; its first 32 bytes serve as the AES key and the next
 * 16 as the initialization vector. File tests then cover round trips, agreement with the openssl
 * tool, empty input and damaged input. The settings are set through a static call, so the fixture
 * sets them again before each of its tests.
 */
#include "gameplay/archive_crypto/encryption.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/archive_crypto/key_derivation.h"
#include "platform/crypto/aes256_cbc.h"
#include "platform/crypto/crypto_error.h"
#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::gameplay {
namespace {

// Reads two digits per byte and so expects an even number of them: "5a17" gives 0x5a, 0x17.
Bytes fromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string toHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        // High half first, in lower case, to match the form of the expected strings.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Expected streams come from tests/gameplay/derive_key_stream.py, which uses Python's own SHA-1.
struct StreamCase {
    std::string passPhrase;
    std::string saltHex;
    std::size_t count;
    std::string expectedHex;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.passPhrase << " " << c.count << " bytes"; }

class KeyStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(KeyStream, MatchesAnIndependentSha1) {
    const StreamCase& c = GetParam();
    KeyDerivation stream(c.passPhrase, fromHex(c.saltHex));
    std::string got = toHex(stream.getBytes(c.count));
    // Compares only the tail, as long as the expected text. For 220 bytes got has 440 digits and
    // 40 are expected, so the check starts at digit 400, which is byte 200. The expected text must
    // not be longer than the output.
    EXPECT_EQ(got.substr(got.size() - c.expectedHex.size()), c.expectedHex);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, KeyStream,
    ::testing::Values(
        StreamCase{"abcd1234", "000102030405060708090a0b0c", 48,
                   "bc101c5ec02fb6b573575be2b2bb2b43379830167d7c2370316cb8d86041065d0ff2f0a71c683b5442bda3d12b69fb4d"},
        StreamCase{"k3yfa11z", "5a17c0ffee00112233445566aa", 48,
                   "07a9a2efb40d3006d5bec540743df4e5bdb1a2af9d4209ed11111b77e48063cf2c29f6ea85cf6bf6fd7fdcddaa6e42d9"},
        // Bytes 200 to 220: block 10, whose counter has two digits.
        StreamCase{"abcd1234", "000102030405060708090a0b0c", 220, "b53974e18661434b71341c4abac2cb364f731500"}));

TEST(KeyDerivation, IsOneContinuousStream) {
    Bytes salt = fromHex("000102030405060708090a0b0c");
    KeyDerivation inPieces("abcd1234", salt);
    // SHA-1 gives 20 bytes at a time, so 32 bytes end 12 into the second block. The 8 left over
    // must open the next call's result, or the pieces would differ from one call for 48.
    Bytes key = inPieces.getBytes(32);
    Bytes iv = inPieces.getBytes(16);
    key.insert(key.end(), iv.begin(), iv.end());
    EXPECT_EQ(key, KeyDerivation("abcd1234", salt).getBytes(48));
}

class EncryptionTest : public ::testing::Test {
protected:
    EncryptionTest() { Encryption::configure("abcd1234", fromHex("000102030405060708090a0b0c")); }
    std::filesystem::path file(const std::string& name, const Bytes& content) {
        storage::writeWhole(dir / name, content);
        return dir / name;
    }
    testing::TempDir dir;
};

TEST_F(EncryptionTest, RoundTripGivesTheInputBackAndPadsToWholeBlocks) {
    for (std::size_t size : {1u, 15u, 16u, 32u, 33u, 4096u}) {
        Bytes plain(size);
        // A pattern that changes from byte to byte, so shifted or swapped data would show.
        for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
        Encryption::Encrypt(file("plain", plain), dir / "cipher");
        Bytes cipher = storage::readWhole(dir / "cipher");
        // Padding always adds 1 to 16 bytes: 15 bytes become 16, while 16 become 32 because a full
        // block gets another one of padding.
        EXPECT_EQ(cipher.size(), 16 * (size / 16 + 1)) << size;
        EXPECT_EQ(Encryption::Decrypt(dir / "cipher"), plain) << size;
    }
}

TEST_F(EncryptionTest, AgreesWithTheOpensslTool) {
    // openssl enc -aes-256-cbc -K <bytes 0-31> -iv <bytes 32-47> of "hello" with the key stream above.
    Bytes fromOpenssl = fromHex("1bc560dcfc3767b0b30dbc698d8b17e0");
    EXPECT_EQ(toString(Encryption::Decrypt(file("archive", fromOpenssl))), "hello");
}

TEST_F(EncryptionTest, EmptyFilesGiveNothing) {
    EXPECT_TRUE(Encryption::Decrypt(file("empty", {})).empty());
    // Reads the empty file written by the line above. No output file is made, not even one holding
    // a lone padding block.
    Encryption::Encrypt(dir / "empty", dir / "out");
    EXPECT_FALSE(storage::exists(dir / "out"));
}

TEST_F(EncryptionTest, DamagedOrForeignArchivesAreErrorsNeverBytes) {
    Encryption::Encrypt(file("plain", toBytes("a song archive of some length")), dir / "cipher");
    Bytes cipher = storage::readWhole(dir / "cipher");
    // The 29 bytes of text encrypt to 32; one byte less is no longer a whole number of blocks.
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    EXPECT_THROW(Encryption::Decrypt(file("truncated", truncated)), crypto::CryptoError);
    EXPECT_THROW(Encryption::Decrypt(dir / "cipher", "wrongkey"), crypto::CryptoError);
    Bytes tampered = cipher;
    // Hits the last byte of the first block. In CBC the same bits then flip in the last byte of
    // the second block's plain text, which is the padding length: 3 ^ 0x5a is 89, more than a
    // block can hold.
    tampered[tampered.size() - 17] ^= 0x5a;
    EXPECT_THROW(Encryption::Decrypt(file("tampered", tampered)), crypto::CryptoError);
}

TEST_F(EncryptionTest, PerformCryptographyCompletesTheFinalBlock) {
    KeyDerivation stream("abcd1234", fromHex("000102030405060708090a0b0c"));
    // The order matters: both come off one stream, so the key must be taken before the vector.
    Bytes key = stream.getBytes(32);
    Bytes iv = stream.getBytes(16);
    crypto::CipherTransform encryptor(crypto::CipherDirection::Encrypt, key, iv);
    // Five bytes do not fill a block, so output appears only if the final, padded block is written
    // too.
    EXPECT_EQ(toHex(Encryption::PerformCryptography(encryptor, toBytes("hello"))), "1bc560dcfc3767b0b30dbc698d8b17e0");
    EXPECT_FALSE(Encryption::CanPerformCryptography({}));
    EXPECT_TRUE(Encryption::CanPerformCryptography(toBytes("x")));
}

TEST(EncryptionSettings, SaltMustBeThirteenBytes) {
    // One byte short is refused when the settings are made, before any file is touched.
    EXPECT_THROW(Encryption::configure("abcd1234", Bytes(12)), std::invalid_argument);
}

}  // namespace
}  // namespace keyfall::gameplay
