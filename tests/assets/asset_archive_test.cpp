/*
 * Builds zip archives in memory, some whole and some damaged or forged, and checks what
 * AssetArchive does with them. Faults in the zip structure and claims over the limits must be
 * refused when the archive opens, while damage inside one entry appears only when that entry is
 * read. The case tables hold functions that build or spoil the bytes, and each parameterised test
 * runs them and compares the error with an expected piece of its message. Forged sizes matter
 * because the recorded size is a claim that the data need not bear out.
 */
#include "platform/assets/asset_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/assets/asset_error.h"
#include "tests/assets/zip_fixture.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::assets {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tools::zipArchive;

const std::string timelineName = "FirstSnow.timeline.json";
const std::string clipName = "FirstSnow.ogg";
const Bytes timeline = toBytes(R"({"name": "FirstSnow", "clip": "FirstSnow.ogg", "sampleRate": 44100, "tracks": []})");

Bytes clip() {
    Bytes bytes(70'000);
    // A fixed formula, so every call yields the same 70,000 bytes and a test can compare against a
    // fresh call. The cast keeps the low byte: the content begins 17, 18, 21, 26, and index 16
    // gives 273, which is 17 again.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * i + 17);
    return bytes;
}

// The third field of an entry asks for it to be stored without compression. The clip therefore
// takes its full 70,000 bytes here, which the cuts below rely on.
Bytes songArchive() { return zipArchive({{timelineName, timeline}, {clipName, clip(), true}}); }

// Passes only if the action throws an AssetError whose text contains `message`. An exception of
// another type is not caught here and fails the test by itself.
void expectAssetError(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no AssetError";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr(message));
    }
}

TEST(AssetArchive, ReadsEveryEntryBackExactly) {
    Bytes zip = songArchive();
    AssetArchive archive(zip);
    // The archive keeps its own copy; the downloaded buffer is usually dropped at once.
    zip = Bytes();

    EXPECT_THAT(archive.entryNames(), ElementsAre(timelineName, clipName));
    EXPECT_TRUE(archive.contains(timelineName));
    // Lookup takes the full entry name; the part before the extension does not match.
    EXPECT_FALSE(archive.contains("FirstSnow"));
    EXPECT_EQ(archive.read(timelineName), timeline);
    EXPECT_EQ(archive.read(clipName), clip());
    EXPECT_EQ(archive.read(timelineName), timeline) << "read again";
}

TEST(AssetArchive, ReadsAnEmptyEntry) {
    AssetArchive archive(zipArchive({{"empty.txt", {}}}));
    EXPECT_EQ(archive.read("empty.txt"), Bytes());
}

TEST(AssetArchive, MissingEntryIsAnErrorNamingIt) {
    AssetArchive archive(songArchive());
    expectAssetError([&] { archive.read("Other.timeline.json"); }, "no entry \"Other.timeline.json\"");
}

struct BadArchiveCase {
    const char* name;
    // A function rather than finished bytes, so the archive is built when its test runs and not
    // while the static tables are initialised.
    std::function<Bytes()> bytes;
    const char* message;
};

void PrintTo(const BadArchiveCase& badCase, std::ostream* out) { *out << badCase.name; }

Bytes cut(Bytes bytes, std::size_t keep) {
    // `keep` must not exceed the current size, or resize would append zeros instead of cutting.
    bytes.resize(keep);
    return bytes;
}

// A zip is found through the end record at its tail, so losing even the last 4 bytes leaves
// nothing to open, although all entry data is still there.
const BadArchiveCase badArchiveCases[] = {
    {"Empty", [] { return Bytes(); }, "not a zip archive"},
    {"Text", [] { return toBytes("<html>404 Not Found</html>"); }, "not a zip archive"},
    {"CutInHalf", [] { return cut(songArchive(), songArchive().size() / 2); }, "not a zip archive"},
    {"EndRecordCut", [] { return cut(songArchive(), songArchive().size() - 4); }, "not a zip archive"},
    {"LocalHeadersOnly", [] { return cut(songArchive(), 200); }, "not a zip archive"},
    // The local header's CRC no longer matches the central directory's.
    {"HeadersDisagree",
     [] {
         Bytes zip = songArchive();
         // The first local header starts at offset 0, and its CRC field follows 14 bytes of
         // signature, version, flags, method, time and date.
         zip[14] ^= 0x01;
         return zip;
     },
     "archive is damaged: Zip archive inconsistent"},
};

class BadArchive : public ::testing::TestWithParam<BadArchiveCase> {};

TEST_P(BadArchive, DoesNotOpen) {
    // Built outside the checked action, so an error while making the bytes cannot pass for the
    // expected refusal.
    Bytes bytes = GetParam().bytes();
    expectAssetError([&] { AssetArchive archive(bytes); }, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadArchive, ::testing::ValuesIn(badArchiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedEntryCase {
    const char* name;
    bool stored;
    std::function<void(Bytes&)> damage;
    const char* message;
};

void PrintTo(const DamagedEntryCase& damagedCase, std::ostream* out) { *out << damagedCase.name; }

// A flipped byte in stored data still reads as a byte, so only the checksum betrays it. In
// deflated data the flip may also break the stream, so that case expects just the general message.
// The forged sizes miss the true 70,000 on either side: 70,001 runs out of data, and 10 leaves
// data over.
const DamagedEntryCase damagedEntryCases[] = {
    {"StoredByteFlipped", true, [](Bytes& zip) { zip[testing::firstEntryDataOffset(zip) + 5] ^= 0x40; }, "CRC error"},
    {"DeflatedByteFlipped", false, [](Bytes& zip) { zip[testing::firstEntryDataOffset(zip) + 5] ^= 0x40; },
     "archive is damaged: reading \"FirstSnow.ogg\""},
    {"SizeForgedOneMore", false, [](Bytes& zip) { testing::forgeFirstEntrySize(zip, 70'001); },
     "ends after 70000 of 70001 bytes"},
    {"SizeForgedSmall", false, [](Bytes& zip) { testing::forgeFirstEntrySize(zip, 10); },
     "longer than its recorded 10 bytes"},
};

class DamagedEntry : public ::testing::TestWithParam<DamagedEntryCase> {};

TEST_P(DamagedEntry, ReadIsAnErrorNotPartialContent) {
    // The clip goes first because the damage functions work on the first entry.
    Bytes zip = zipArchive({{clipName, clip(), GetParam().stored}, {timelineName, timeline}});
    GetParam().damage(zip);
    // Opening has to succeed in spite of the damage; it stands outside the checked action so that
    // only the read may fail.
    AssetArchive archive(zip);
    expectAssetError([&] { archive.read(clipName); }, GetParam().message);
    EXPECT_EQ(archive.read(timelineName), timeline) << "the undamaged entry still reads";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedEntry, ::testing::ValuesIn(damagedEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB. It is the highest value so far and never falls, so only a rise
    // between two calls says anything.
    return usage.ru_maxrss;
}

TEST(AssetArchive, ForgedHugeSizeIsNotSetAside) {
    // libzip trusts the recorded size, so 70 000 bytes of data can claim to be 4 GiB. With the limits
    // lifted the claim passes the open, and reading still sets aside no more than the data holds.
    Bytes zip = zipArchive({{clipName, clip()}});
    // 4,294,967,280 is just under the 32-bit maximum, 0xffffffff, which in a zip would mean that
    // the size stands in a Zip64 field.
    testing::forgeFirstEntrySize(zip, 0xfffffff0);
    const ArchiveLimits unlimited{UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX};
    AssetArchive archive(zip, unlimited);
    // Taken after the open, so only the read counts. Setting aside and touching the claimed 4 GiB
    // would go far past the 256 MiB allowed below.
    long before = peakResidentKiB();
    expectAssetError([&] { archive.read(clipName); }, "ends after 70000 of 4294967280 bytes");
    EXPECT_LT(peakResidentKiB() - before, 256 * 1024) << "KiB more at the peak";
}

Bytes zeros(std::size_t count) { return Bytes(count, 0); }

Bytes forged(Bytes zip, std::uint32_t size) {
    testing::forgeFirstEntrySize(zip, size);
    return zip;
}

// What an archive claims in its directory is checked when it opens, before any entry is inflated.
struct LimitCase {
    const char* name;
    std::function<Bytes()> zip;
    // Empty braces in the table give the default limits. The first value caps one entry and the
    // second caps all entries together.
    ArchiveLimits limits;
    const char* refusal;  // null: the archive opens
};

void PrintTo(const LimitCase& limitCase, std::ostream* out) { *out << limitCase.name; }

// Limits are inclusive, which the paired cases pin down: two clips of 70,000 bytes open under a
// sum of 140,000 and are refused under 139,999, and one clip opens under a cap of 70,000 but not
// 69,999.
const LimitCase limitCases[] = {
    // 70 KB of data claiming a 400 MiB clip, as a crafted song archive does.
    {"ClipClaimingFourHundredMiB",
     [] {
         return forged(zipArchive({{"song.wav", clip()}, {timelineName, timeline}}), 400u << 20);
     },
     {},
     "refused: \"song.wav\" inflates to 419430400 bytes, more than the 201326592 an entry may hold"},
    {"ClipInflatingAThousandTimes",
     [] {
         // The claim of 70,000,000 bytes stays below the default entry cap of 201,326,592, so it
         // is the ratio to the compressed size that gets it refused.
         return forged(zipArchive({{"song.wav", clip()}}), 70'000'000);
     },
     {},
     "times or more"},
    {"ZerosJustPastTheSizeThatMayInflateFreely",
     [] {
         return zipArchive({{"song.wav", zeros((1u << 20) + 1)}});
     },
     {},
     "inflates from"},
    {"ZerosUpToTheSizeThatMayInflateFreely",
     [] {
         return zipArchive({{"song.wav", zeros(1u << 20)}});
     },
     {},
     nullptr},
    {"EntriesTogetherOverTheSum",
     [] {
         return zipArchive({{clipName, clip()}, {"second.ogg", clip()}});
     },
     {80'000, 139'999, 100, 1u << 20},
     "entries inflate to more than the 139999 bytes"},
    {"EntriesTogetherAtTheSum",
     [] {
         return zipArchive({{clipName, clip()}, {"second.ogg", clip()}});
     },
     {80'000, 140'000, 100, 1u << 20},
     nullptr},
    {"EntryOverItsCap",
     [] {
         return zipArchive({{clipName, clip(), true}});
     },
     {69'999, 1u << 20, 100, 1u << 20},
     "more than the 69999 an entry may hold"},
    {"EntryAtItsCap",
     [] {
         return zipArchive({{clipName, clip(), true}});
     },
     {70'000, 1u << 20, 100, 1u << 20},
     nullptr},
};

class ArchiveAtItsLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ArchiveAtItsLimits, OpensOrIsRefusedAtOnce) {
    const LimitCase& c = GetParam();
    const Bytes zip = c.zip();
    if (c.refusal == nullptr) {
        AssetArchive archive(zip, c.limits);
        // Opening is not enough: each entry must also read to its end under the same limits.
        for (const std::string& name : archive.entryNames()) EXPECT_NO_THROW(archive.read(name)) << name;
        return;
    }
    expectAssetError([&] { AssetArchive archive(zip, c.limits); }, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveAtItsLimits, ::testing::ValuesIn(limitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::assets
