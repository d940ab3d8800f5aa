/*
 * Checks AES-256-CBC encryption and decryption, both in one call and in pieces. A published vector
 * ties down the one-call form, which then serves as the reference for the streamed transform. The
 * failure tests start from a valid ciphertext, damage it or change the key, and expect a
 * CryptoError containing given words. The key and IV constants are shared by these tests and never
 * modified.
 */
#include "platform/crypto/aes256_cbc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/crypto/crypto_error.h"
#include "tests/crypto/hex.h"

namespace keyfall::crypto {
namespace {

using testing::fromHex;
using ::testing::HasSubstr;
using testing::toHex;

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt).
const Bytes nistKey = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes nistIv = fromHex("000102030405060708090a0b0c0d0e0f");
const Bytes nistPlaintext = fromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const std::string nistCiphertext =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b";

// The step of 7 is odd, so the byte values repeat only after 256 bytes. Neighbouring blocks
// therefore differ, and a lost or swapped one shows up in the comparison.
Bytes patterned(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(Aes256Cbc, EncryptsNistVectorThenAddsAPaddingBlock) {
    Bytes ciphertext = aes256CbcEncrypt(nistPlaintext, nistKey, nistIv);
    // The plaintext is exactly four blocks, so padding adds a fifth: 64 + 16 = 80. The vector has
    // no padding, but a CBC block depends only on itself and those before it, so the first 64
    // bytes must still match.
    ASSERT_EQ(ciphertext.size(), 80u);
    EXPECT_EQ(toHex(std::span(ciphertext).first(64)), nistCiphertext);
}

TEST(Aes256Cbc, DecryptsNistCiphertextWithItsPaddingBlock) {
    Bytes ciphertext = aes256CbcEncrypt(nistPlaintext, nistKey, nistIv);
    EXPECT_EQ(aes256CbcDecrypt(ciphertext, nistKey, nistIv), nistPlaintext);
}

class PaddedLength : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PaddedLength, AlwaysAddsPaddingAndRoundTrips) {
    Bytes plaintext = patterned(GetParam());
    Bytes ciphertext = aes256CbcEncrypt(plaintext, nistKey, nistIv);
    // Padding is added even to whole blocks: 0 bytes become 16, 15 become 16, 16 become 32 and 33
    // become 48.
    EXPECT_EQ(ciphertext.size(), 16 * (GetParam() / 16 + 1));
    EXPECT_EQ(aes256CbcDecrypt(ciphertext, nistKey, nistIv), plaintext);
    // The copy is passed as a temporary, the form of call the message labels in place, and must
    // give the same plaintext as the named buffer above.
    EXPECT_EQ(aes256CbcDecrypt(Bytes(ciphertext), nistKey, nistIv), plaintext) << "in place";
}

INSTANTIATE_TEST_SUITE_P(Lengths, PaddedLength, ::testing::Values(0, 15, 16, 32, 33));

// One update need not return as many bytes as it was given, so the outputs are joined and the rest
// is taken from finish. The last piece is cut to what remains: 1000 bytes in pieces of 333 end
// with a piece of 1. A pieceSize of 0 would loop forever on non-empty input.
Bytes runInPieces(CipherDirection direction, const Bytes& input, std::size_t pieceSize) {
    CipherTransform transform(direction, nistKey, nistIv);
    Bytes output;
    for (std::size_t at = 0; at < input.size(); at += pieceSize) {
        Bytes out = transform.update(std::span(input).subspan(at, std::min(pieceSize, input.size() - at)));
        output.insert(output.end(), out.begin(), out.end());
    }
    Bytes tail = transform.finish();
    output.insert(output.end(), tail.begin(), tail.end());
    return output;
}

class StreamedPieces : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StreamedPieces, EncryptionEqualsOneShot) {
    Bytes plaintext = patterned(1000);
    EXPECT_EQ(runInPieces(CipherDirection::Encrypt, plaintext, GetParam()),
              aes256CbcEncrypt(plaintext, nistKey, nistIv));
}

TEST_P(StreamedPieces, DecryptionEqualsOneShot) {
    Bytes plaintext = patterned(1000);
    Bytes ciphertext = aes256CbcEncrypt(plaintext, nistKey, nistIv);
    EXPECT_EQ(runInPieces(CipherDirection::Decrypt, ciphertext, GetParam()), plaintext);
}

// Sizes 15 and 17 end most calls in the middle of a block, 16 ends them on a boundary, and 4096
// passes everything in one update. Encrypting 1000 bytes gives 1008, so size 1000 decrypts with a
// final piece of 8.
INSTANTIATE_TEST_SUITE_P(Sizes, StreamedPieces, ::testing::Values(1, 5, 15, 16, 17, 333, 1000, 4096));

// damage receives a valid ciphertext and returns the one to decrypt, key is used only for
// decrypting, and message must appear somewhere in the error text.
struct BadCiphertextCase {
    const char* name;
    std::function<Bytes(Bytes)> damage;
    Bytes key;
    const char* message;
};

void PrintTo(const BadCiphertextCase& badCase, std::ostream* out) { *out << badCase.name; }

// Plaintext of two blocks of 'x', so the padding is a whole block of 0x10. In CBC, flipping bits
// of the second-to-last ciphertext block flips exactly the same bits of the last plaintext block,
// which sets the padding to a chosen bad value.
Bytes flipInPaddingBlock(Bytes ciphertext, std::size_t byte, std::uint8_t mask) {
    // For the 48-byte ciphertext, byte 15 is index 48 - 32 + 15 = 31, the end of the middle block.
    // Mask 0x10 turns the padding byte 0x10 into 0x00, 0x01 turns it into 0x11, and 0x12 into
    // 0x02. The input must hold at least 32 bytes, or the index wraps.
    ciphertext[ciphertext.size() - 32 + byte] ^= mask;
    return ciphertext;
}

Bytes wrongKey() {
    Bytes key = nistKey;
    key.back() ^= 0x01;
    return key;
}

const BadCiphertextCase badCiphertextCases[] = {
    {"PaddingByteZero", [](Bytes c) { return flipInPaddingBlock(std::move(c), 15, 0x10); }, nistKey, "bad padding"},
    {"PaddingByteAboveBlockSize", [](Bytes c) { return flipInPaddingBlock(std::move(c), 15, 0x01); }, nistKey,
     "bad padding"},
    // Last byte says 2, the byte before it still says 16.
    {"PaddingBytesDisagree", [](Bytes c) { return flipInPaddingBlock(std::move(c), 15, 0x12); }, nistKey,
     "bad padding"},
    // Checked with `openssl enc -d -nopad`: the last block then ends in 0x21.
    {"TamperedLastBlock",
     [](Bytes c) {
         // Index 32 is the first byte of the last block, and changing it scrambles that whole
         // block on decryption. How the block then ends depends on the key, IV and text, so
         // changing any of them means working out this case again.
         c[32] ^= 0x01;
         return c;
     },
     nistKey, "bad padding"},
    // The remaining last block is plaintext 'x' (0x78), never valid padding.
    {"PaddingBlockCutOff",
     [](Bytes c) {
         // Cutting at a block boundary keeps the length valid, so the failure has to come from the
         // padding check.
         c.resize(32);
         return c;
     },
     nistKey, "bad padding"},
    // Checked with `openssl enc -d -nopad`: this key leaves the last block ending in 0x86.
    {"WrongKey", [](Bytes c) { return c; }, wrongKey(), "bad padding"},
    {"TruncatedByOneByte",
     [](Bytes c) {
         c.pop_back();
         return c;
     },
     nistKey, "47 bytes is not a multiple of 16"},
    {"PartialBlockOnly",
     [](Bytes c) {
         c.resize(5);
         return c;
     },
     nistKey, "5 bytes is not a multiple of 16"},
    {"Empty", [](Bytes) { return Bytes(); }, nistKey, "empty"},
};

class BadCiphertext : public ::testing::TestWithParam<BadCiphertextCase> {};

// A normal return is the failure here, and the bytes are printed to show what came out. An
// exception of another type is not caught, so GoogleTest reports it as a failure too.
void expectCryptoError(const std::function<Bytes()>& decrypt, const char* message) {
    try {
        Bytes plaintext = decrypt();
        ADD_FAILURE() << "decrypted to " << toHex(plaintext);
    } catch (const CryptoError& error) {
        EXPECT_THAT(error.what(), HasSubstr(message));
    }
}

TEST_P(BadCiphertext, IsACryptoErrorNotPlaintext) {
    const BadCiphertextCase& badCase = GetParam();
    // Encryption uses the correct key even in the wrong-key case; 32 bytes of text give the
    // 48-byte ciphertext the damage functions count on.
    Bytes ciphertext = badCase.damage(aes256CbcEncrypt(Bytes(32, 'x'), nistKey, nistIv));
    expectCryptoError([&] { return aes256CbcDecrypt(ciphertext, badCase.key, nistIv); }, badCase.message);
    expectCryptoError([&] { return aes256CbcDecrypt(Bytes(ciphertext), badCase.key, nistIv); }, badCase.message);
}

// The case names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BadCiphertext, ::testing::ValuesIn(badCiphertextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadSizeCase {
    std::size_t keySize;
    std::size_t ivSize;
    const char* message;
};

void PrintTo(const BadSizeCase& badCase, std::ostream* out) {
    *out << badCase.keySize << "-byte key, " << badCase.ivSize << "-byte IV";
}

class BadKeyOrIvSize : public ::testing::TestWithParam<BadSizeCase> {};

// The constructor itself has to throw, before any data is passed. Each case has one wrong size, so
// the expected message is unambiguous.
TEST_P(BadKeyOrIvSize, IsRejectedInBothDirections) {
    Bytes key(GetParam().keySize, 1);
    Bytes iv(GetParam().ivSize, 2);
    for (CipherDirection direction : {CipherDirection::Encrypt, CipherDirection::Decrypt}) {
        try {
            CipherTransform transform(direction, key, iv);
            FAIL() << "accepted a " << key.size() << "-byte key and a " << iv.size() << "-byte IV";
        } catch (const CryptoError& error) {
            EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BadKeyOrIvSize,
                         ::testing::Values(BadSizeCase{31, 16, "key must be 32 bytes, not 31"},
                                           BadSizeCase{33, 16, "key must be 32 bytes, not 33"},
                                           BadSizeCase{0, 16, "key must be 32 bytes, not 0"},
                                           BadSizeCase{32, 15, "IV must be 16 bytes, not 15"},
                                           BadSizeCase{32, 17, "IV must be 16 bytes, not 17"}));

// finish ends the transform for good: a second message needs a new object, and both calls must
// throw instead of returning bytes.
TEST(CipherTransform, IsSpentAfterFinish) {
    CipherTransform transform(CipherDirection::Encrypt, nistKey, nistIv);
    transform.update(nistPlaintext);
    transform.finish();
    EXPECT_THROW(transform.update(nistPlaintext), CryptoError);
    EXPECT_THROW(transform.finish(), CryptoError);
}

}  // namespace
}  // namespace keyfall::crypto
