/*
 * Builds encrypted zips that hold a timeline and its clip, and tests that a good one opens as a
 * song while a bad one is refused with a message telling what is wrong. The fixture turns an
 * ArchiveCase into an encrypted file named 42 in a temporary directory, which the tests hand to
 * openSongArchive or checkSongArchive. One table of bad cases runs through both functions, so both
 * must report the same expected text. The encryption key is shared state that outlives a test, so
 * the fixture sets it again each time.
 */
#include "gameplay/song/song_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gameplay/archive_crypto/encryption.h"
#include "platform/assets/asset_archives.h"
#include "platform/audio/music/timeline.h"
#include "platform/storage/files.h"
#include "tests/assets/zip_fixture.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/support/temp_dir.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::gameplay {
namespace {

// The clip name must match the zip entry "song.wav", which is why leaving that entry out gives the
// ClipMissing case. Read at 44100 Hz, the three starts fall at 0, 0.5 and 1 s, inside the 1.5 s of
// clip().
const std::string goodTimeline =
    R"({"name": "song", "clip": "song.wav", "sampleRate": 44100,
        "tracks": [{"id": "SongTrack", "events": [{"start": 0}, {"start": 22050}, {"start": 44100}]}]})";

Bytes clip() { return audio::testing::encodeWav(audio::testing::sine(440, 1.5, 44100, 2), 44100, 2); }

// 16-bit PCM at 44.1 kHz over 4096 bytes, with 0 channels and a block align of 0.
Bytes wavOfNoChannels() {
    Bytes wav = clip();
    // 44 bytes of header and 4096 of samples, 4140 in all. The size fields below are rewritten to
    // agree with this length, so that the zeroed channel fields are what is wrong with the header.
    wav.resize(44 + 4096);
    wav[22] = wav[23] = 0;
    wav[32] = wav[33] = 0;
    // The data size is little-endian: 0x00 then 0x10 gives 0x1000, or 4096.
    wav[40] = 0;
    wav[41] = 0x10;
    wav[42] = wav[43] = 0;
    // The RIFF size leaves out the first 8 bytes: 4140 - 8 = 4132 = 0x1024, stored as 0x24, 0x10,
    // 0, 0.
    wav[4] = static_cast<std::uint8_t>((wav.size() - 8) & 0xFF);
    wav[5] = static_cast<std::uint8_t>((wav.size() - 8) >> 8);
    wav[6] = wav[7] = 0;
    return wav;
}

struct ArchiveCase {
    std::string name;
    std::vector<keyfall::tools::ZipEntry> entries;  // no entries: the plain text below is encrypted instead
    std::string plainText;
    std::string assetName;
    // Matched as a substring of the exception text, so it need not be the whole message.
    std::string expectedError;
    // Damages the zip before it is encrypted.
    std::function<void(Bytes&)> forge = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of a dump
// of the archive bytes.
void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.name; }

class SongArchive : public ::testing::TestWithParam<ArchiveCase> {
protected:
    // Runs before each test, which undoes the other key that the WrongKey case leaves configured.
    SongArchive() { Encryption::configure("abcd1234", Bytes(13, 7)); }
    // Writes the case's plain bytes, encrypts them into "42" and removes the plain file, so that a
    // test which lists the directory sees only what the opening code left there.
    std::filesystem::path encrypted(const ArchiveCase& c) {
        Bytes plain = c.entries.empty() ? toBytes(c.plainText) : tools::zipArchive(c.entries);
        if (c.forge) c.forge(plain);
        storage::writeWhole(dir / "plain", plain);
        Encryption::Encrypt(dir / "plain", dir / "42");
        std::filesystem::remove(dir / "plain");
        // The Empty case has no bytes to encrypt. If that yields no output file, a file of zero
        // length takes its place, so the tests meet an empty archive and not a missing one.
        if (!storage::exists(dir / "42")) storage::writeWhole(dir / "42", {});
        return dir / "42";
    }
    keyfall::testing::TempDir dir;
    assets::AssetArchives archives;
};

TEST_F(SongArchive, OpensTheTimelineWithItsClipAndWritesNothingDecrypted) {
    std::filesystem::path file =
        encrypted({"good", {{"song.timeline.json", toBytes(goodTimeline)}, {"song.wav", clip()}}, "", "song", ""});
    std::shared_ptr<audio::Timeline> timeline = openSongArchive(file, "song", archives);
    ASSERT_NE(timeline->track("SongTrack"), nullptr);
    EXPECT_EQ(timeline->track("SongTrack")->events.size(), 3u);
    EXPECT_NEAR(timeline->sourceClip()->length(), 1.5, 0.01);
    // The opened archive stays registered in the set the caller passed in.
    EXPECT_EQ(archives.count(), 1u);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"42"});
}

TEST_P(SongArchive, FailsPlainlyForEachKindOfBadArchive) {
    const ArchiveCase& c = GetParam();
    std::filesystem::path file = encrypted(c);
    // This has to come after encrypted(): the file is made with the fixture's key and then read
    // with another.
    if (c.name == "WrongKey") Encryption::configure("zzzz9999", Bytes(13, 7));
    try {
        openSongArchive(file, c.assetName, archives);
        // FAIL records the failure and returns. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "opened";
    } catch (const SongArchiveError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expectedError));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("42"));
    }
}

TEST_P(SongArchive, TheCheckOfADownloadRefusesWhatDoesNotOpen) {
    const ArchiveCase& c = GetParam();
    std::filesystem::path file = encrypted(c);
    if (c.name == "WrongKey") Encryption::configure("zzzz9999", Bytes(13, 7));
    try {
        checkSongArchive(file, c.assetName);
        FAIL() << "passed";
    } catch (const SongArchiveError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expectedError));
        // The check has to name the full path of the file, where the test above asks only for
        // "42", and must keep the key text out of its message.
        EXPECT_THAT(e.what(), ::testing::HasSubstr(file.string()));
        EXPECT_THAT(e.what(), ::testing::Not(::testing::HasSubstr("abcd1234")));
    }
}

TEST_F(SongArchive, TheCheckPassesAGoodArchiveAndWritesNothing) {
    std::filesystem::path file =
        encrypted({"good", {{"song.timeline.json", toBytes(goodTimeline)}, {"song.wav", clip()}}, "", "song", ""});
    checkSongArchive(file, "song");
    EXPECT_EQ(archives.count(), 0u);
    // The one entry left is the encrypted file itself, so the check put nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The last argument names each test after its case, so the names must be unique and valid in a
// test name. In the last case song.wav is listed first because the forging changes the first
// entry; 400 << 20 is the 419430400 the message must quote.
INSTANTIATE_TEST_SUITE_P(
    Failures, SongArchive,
    ::testing::Values(
        ArchiveCase{"Empty", {}, "", "song", "is empty"},
        ArchiveCase{"WrongKey", {{"song.timeline.json", toBytes(goodTimeline)}}, "", "song", "does not decrypt"},
        ArchiveCase{"NotAZip", {}, "these bytes were never a zip archive", "song", "is not an asset archive"},
        ArchiveCase{"NoSuchAsset",
                    {{"song.timeline.json", toBytes(goodTimeline)}, {"song.wav", clip()}},
                    "",
                    "other",
                    "holds no timeline named other"},
        ArchiveCase{"TimelineDoesNotParse",
                    {{"song.timeline.json", toBytes("{\"name\": ")}, {"song.wav", clip()}},
                    "",
                    "song",
                    "song.timeline.json"},
        ArchiveCase{"ClipMissing", {{"song.timeline.json", toBytes(goodTimeline)}}, "", "song", "song.wav"},
        ArchiveCase{"ClipDoesNotDecode",
                    {{"song.timeline.json", toBytes(goodTimeline)}, {"song.wav", toBytes("RIFF, but not really")}},
                    "",
                    "song",
                    "clip song: cannot decode"},
        // A WAV of 0 channels made SDL divide by zero, at every launch of the song once it was kept.
        ArchiveCase{"ClipOfNoChannels",
                    {{"song.timeline.json", toBytes(goodTimeline)}, {"song.wav", wavOfNoChannels()}},
                    "",
                    "song",
                    "clip song: cannot decode: its header gives 0 channels"},
        // A few hundred kilobytes claiming a clip of 400 MiB: refused before anything is inflated.
        ArchiveCase{"ClipClaimingFourHundredMiB",
                    {{"song.wav", clip()}, {"song.timeline.json", toBytes(goodTimeline)}},
                    "",
                    "song",
                    "refused: \"song.wav\" inflates to 419430400 bytes",
                    [](Bytes& zip) { keyfall::testing::forgeFirstEntrySize(zip, 400u << 20); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::gameplay
