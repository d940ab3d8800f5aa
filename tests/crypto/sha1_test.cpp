#include "platform/crypto/sha1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/crypto/hex.h"

namespace keyfall::crypto {
namespace {

using testing::toHex;

struct DigestCase {
    const char* name;
    std::string message;
    const char* digest;
};

void PrintTo(const DigestCase& digestCase, std::ostream* out) { *out << digestCase.name; }

// The published FIPS 180 / RFC 3174 messages.
const DigestCase digestCases[] = {
    {"Empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"Abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"TwoBlocks448Bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"MillionA", std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
};

class Sha1Digests : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Sha1Digests, OneShotMatchesPublishedDigest) {
    EXPECT_EQ(toHex(sha1(toBytes(GetParam().message))), GetParam().digest);
}

TEST_P(Sha1Digests, PiecesAcrossBlockBoundariesMatchPublishedDigest) {
    Bytes message = toBytes(GetParam().message);
    Sha1 hasher;
    // 7 never lines up with the 64-byte block, so pieces straddle every boundary.
    for (std::size_t at = 0; at < message.size(); at += 7) {
        hasher.update(std::span(message).subspan(at, std::min<std::size_t>(7, message.size() - at)));
    }
    EXPECT_EQ(toHex(hasher.finish()), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Published, Sha1Digests, ::testing::ValuesIn(digestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sha1, FinishStartsANewMessage) {
    Sha1 hasher;
    hasher.update(toBytes("some earlier message"));
    hasher.finish();
    hasher.update(toBytes("abc"));
    EXPECT_EQ(toHex(hasher.finish()), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Sha1, HundredfoldChainMatchesOpenSslTool) {
    // The archive key derivation hashes its own digest again and again through the one-shot call;
    // the expected value came from looping `openssl sha1 -binary` 100 times over "abc".
    Sha1Digest chained = sha1(toBytes("abc"));
    for (int round = 1; round < 100; ++round) chained = sha1(chained);
    EXPECT_EQ(toHex(chained), "7646cf8e6dc86e1a21e11efde0e56dddbda2be2d");
}

}  // namespace
}  // namespace keyfall::crypto
