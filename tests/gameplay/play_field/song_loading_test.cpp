/*
 * Drives the launcher from a song record to an open play field, over built-in songs, encrypted
 * archives and downloads. A test builds a PlayFieldWorld, edits the song through world.record(),
 * runs one frame, calls startPlayScene and then steps time until the field opens or the failure
 * controls appear. Edits to the record have to be in place before startPlayScene. The encryption
 * key is set through a static call, so it outlives a test, and the fixture sets it again for the
 * next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/database_helper.h"
#include "gameplay/archive_crypto/encryption.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/storage/files.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

// Twelve note times, half a second apart. Successful loads compare their event count with this
// size.
const std::vector<double> notes = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5};

bool fieldIsOpen(PlayFieldWorld& world) { return world.launcher().instantiedTemplateMultiplayer != nullptr; }

class SongLoading : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this also undoes the other key that the
    // ArchiveUnderAnotherKey case leaves configured.
    SongLoading() { gameplay::Encryption::configure("abcd1234", Bytes(13, 7)); }
};

TEST_F(SongLoading, TheFieldOpensAfterAFrameAndASecondOfPrimingWithTheSongPausedAtItsStart) {
    PlayFieldWorld world({notes});
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    int frames = 0;
    // The comma expression counts the checks made until the field opens. One frame plus a second
    // at 60 frames gives the lower bound of 61; the upper bound leaves three frames of slack.
    world.runUntil([&] { return ++frames, fieldIsOpen(world); }, 3);
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 64);
    const audio::AudioSource& audio = *world.song().audioCom;
    EXPECT_FALSE(audio.isPlaying());
    EXPECT_EQ(audio.time(), 0);
    EXPECT_FALSE(audio.mute());
    EXPECT_EQ(world.song().events.size(), notes.size());
}

struct FailureCase {
    std::string name;
    // Runs after the world exists and before loading starts. It is a plain function pointer, so
    // the lambdas given here cannot capture and must reach files through the world.
    void (*spoil)(PlayFieldWorld& world, catalog::SongInfo& song);
    // Empty for a track that loads but holds nothing to play.
    std::vector<double> notes;
    // A fragment to be found in the reported message, not the whole text.
    std::string message;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class UnplayableSongs : public SongLoading, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UnplayableSongs, SayWhyAndOpenNoField) {
    const FailureCase& c = GetParam();
    PlayFieldWorld world({c.notes.empty() ? std::vector<double>{} : c.notes});
    c.spoil(world, *world.record());
    std::string told;
    // Set before startPlayScene so that no failure goes unheard. If it is never called, told stays
    // empty and the search for the fragment fails.
    world.launcher().onLoadFailed = [&](const std::string& message) { told = message; };
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    // Well past the second or so a good song needs to open, so a field opened by mistake would be
    // there to see.
    world.seconds(2.5);

    EXPECT_FALSE(fieldIsOpen(world));
    EXPECT_NE(told.find(c.message), std::string::npos) << told;
    EXPECT_TRUE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().status->text, "This song cannot be played.");
    EXPECT_TRUE(world.launcher().button->activeSelf());
}

// Makes the record look like a finished download: the archive is already on disk and the song
// inside it is looked up as "Test".
void downloaded(catalog::SongInfo& song, const std::filesystem::path& file) {
    song.isNeedDownload = true;
    song.assetName = "Test";
    song.pathSoundTrack = file.string();
}

INSTANTIATE_TEST_SUITE_P(
    Songs, UnplayableSongs,
    ::testing::Values(FailureCase{"MissingBuiltInTimeline",
                                  [](PlayFieldWorld&, catalog::SongInfo& s) { s.pathInEditor = "AudioClips/None"; },
                                  notes, "AudioClips/None.timeline.json"},
                      FailureCase{"NoSuchTrack",
                                  [](PlayFieldWorld&, catalog::SongInfo& s) { s.eventId = "OtherTrack"; }, notes,
                                  "no track \"OtherTrack\""},
                      FailureCase{"TrackWithoutNotes", [](PlayFieldWorld&, catalog::SongInfo&) {}, {}, "has no notes"},
                      FailureCase{"ArchiveUnderAnotherKey",
                                  [](PlayFieldWorld& w, catalog::SongInfo& s) {
                                      // The archive has to be written before the key changes; made
                                      // afterwards, it would match the new key and load.
                                      const std::filesystem::path file = w.encryptedArchive("archive");
                                      gameplay::Encryption::configure("zzzz9999", Bytes(13, 7));
                                      downloaded(s, file);
                                  },
                                  notes, "archive"},
                      FailureCase{"EmptyArchive",
                                  [](PlayFieldWorld& w, catalog::SongInfo& s) {
                                      // The file exists with no bytes in it, so the failure comes
                                      // from its content and not from a missing path.
                                      storage::writeWhole(w.folder() / "empty", {});
                                      downloaded(s, w.folder() / "empty");
                                  },
                                  notes, "empty"},
                      FailureCase{"ArchiveWithoutTheSong",
                                  [](PlayFieldWorld& w, catalog::SongInfo& s) {
                                      downloaded(s, w.encryptedArchive("archive"));
                                      // Must follow downloaded(), which sets assetName to "Test".
                                      s.assetName = "Other";
                                  },
                                  notes, "Other"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(SongLoading, ADownloadIsKeptUnderTheSongsIdAndRecordedBeforeTheSongLoads) {
    PlayFieldWorld world({notes});
    const std::filesystem::path served = world.encryptedArchive("served");
    catalog::SongInfo& song = *world.record();
    song.isNeedDownload = true;
    song.assetName = "Test";
    // A file URL lets the download path run against a local archive without a network.
    song.urlSoundTrack = "file://" + served.string();
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    world.runUntil([&] { return fieldIsOpen(world); }, 5);

    const std::filesystem::path kept = world.folder() / "data" / std::to_string(song.songId);
    // The whole contents are compared, so the archive must be kept exactly as served, still
    // encrypted.
    EXPECT_EQ(storage::readWhole(kept), storage::readWhole(served));
    EXPECT_EQ(catalog::DatabaseHelper::getInstance().getSongAt(song.songId)->pathSoundTrack, kept.string());
    EXPECT_EQ(world.song().events.size(), notes.size());
}

TEST_F(SongLoading, AFailedDownloadOffersARetryAndChangesNothing) {
    PlayFieldWorld world({notes});
    catalog::SongInfo& song = *world.record();
    song.isNeedDownload = true;
    song.assetName = "Test";
    // Nothing is written at this path, so the download has no file to fetch.
    song.urlSoundTrack = "file://" + (world.folder() / "nowhere").string();
    world.frames(1);
    world.launcher().startPlayScene(world.record());
    world.runUntil([&] { return world.launcher().button->activeSelf(); }, 5);

    EXPECT_EQ(world.launcher().status->text, "Download failed.");
    EXPECT_FALSE(fieldIsOpen(world));
    // Neither a file under the song's id nor a recorded path may remain, or the song would look
    // downloaded.
    EXPECT_FALSE(storage::exists(world.folder() / "data" / std::to_string(song.songId)));
    EXPECT_EQ(catalog::DatabaseHelper::getInstance().getSongAt(song.songId)->pathSoundTrack, "");
}

}  // namespace
}  // namespace keyfall::testing
