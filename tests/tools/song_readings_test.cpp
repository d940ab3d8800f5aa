#include "tools/content_build/song_readings.h"

#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::tools {
namespace {

using keyfall::testing::TempDir;

const SongReading jingle{{44100, 55125, 66150}, 44100, 43.21987f};

TEST(KeptSongReadingsTest, AReadingComesBackExactlyFromTheFileUnderItsIdentityOnly) {
    TempDir folder;
    const auto file = folder / "stamps/readings.json";
    {
        KeptSongReadings kept(file);
        kept.keep("JingleBell", "identity 1", jingle);
        kept.keep("OldMacdonald", "identity 2", {{1, 2}, 22050, 1.5f});
        kept.forget("OldMacdonald");
        kept.save();
    }
    const KeptSongReadings again(file);
    const auto reading = again.find("JingleBell", "identity 1");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->startSamples, jingle.startSamples);
    EXPECT_EQ(reading->sampleRate, jingle.sampleRate);
    // The length to the last bit: the summary printed from it must be the one a fresh reading prints.
    EXPECT_EQ(reading->clipSeconds, jingle.clipSeconds);
    EXPECT_FALSE(again.find("JingleBell", "identity 2"));
    EXPECT_FALSE(again.find("OldMacdonald", "identity 2"));
}

TEST(KeptSongReadingsTest, AFileThatCannotBeReadKeepsNothingAndIsWrittenAnew) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"songs\": {"},
        {"no table of songs", R"({"songs": [1, 2]})"},
        {"a reading without its length",
         R"({"songs": {"JingleBell": {"identity": "i", "starts": [], "sampleRate": 1}}})"},
        {"a length that is no number",
         R"({"songs": {"JingleBell": {"identity": "i", "starts": [], "sampleRate": 1, "clipSeconds": "4"}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        const auto file = folder / "readings.json";
        storage::writeWhole(file, toBytes(c.text));
        KeptSongReadings kept(file);
        EXPECT_FALSE(kept.find("JingleBell", "i"));
        kept.keep("JingleBell", "i", jingle);
        kept.save();
        EXPECT_TRUE(KeptSongReadings(file).find("JingleBell", "i"));
    }
}

// An archive made again has the same size when its song did not change length, and a copy put back
// may carry its old time: either is another file to read.
TEST(KeptSongReadingsTest, AFileWrittenAgainIsAnotherFileEvenWithTheSameSizeAndTime) {
    TempDir folder;
    const auto file = folder / "archive";
    storage::writeWhole(file, toBytes("first song"));
    const std::string first = fileIdentity(file);
    EXPECT_EQ(fileIdentity(file), first);
    const auto time = std::filesystem::last_write_time(file);
    storage::writeWhole(file, toBytes("other song"));
    std::filesystem::last_write_time(file, time);
    EXPECT_NE(fileIdentity(file), first);
    EXPECT_THROW(fileIdentity(folder / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace keyfall::tools
