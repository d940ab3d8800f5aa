/*
 * Runs the content program as a whole and judges what it leaves on disk. A suite builds its set of
 * songs once into a temporary folder held in static members; its tests then decrypt the archives
 * with the key from the settings file and load them through the game's own classes, or start
 * further commands and read their exit codes and output. Tests that build again work on copies,
 * since the first set is shared. A second suite reuses the fixture with denser songs, and the last
 * tests need no set at all.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "catalog/song_figures.h"
#include "gameplay/archive_crypto/encryption.h"
#include "platform/assets/asset_archive.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/storage/files.h"
#include "tests/assets/zip_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/loudness_meter.h"
#include "tests/tools/onsets.h"
#include "tests/tools/program_runner.h"
#include "tools/archives/archive_key.h"
#include "tools/archives/zip_writer.h"
#include "tools/content_build/content_stats.h"

namespace keyfall::tools {
namespace {

using keyfall::testing::TempDir;
using testing::runContentProgram;

// Two songs built once for the whole suite: Jingle Bell, whose files include "jingle_bell.mp3" at the
// top, and Old Macdonald, whose preview's name ends in a space.
class ContentBuildTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test; the cost of a build is paid once,
    // and the tests must leave the result as they found it.
    static void SetUpTestSuite() { buildSet({"JingleBell", "OldMacdonald"}); }

    static void buildSet(const std::vector<std::string>& contents) {
        // The folder starts empty, so the build has to make the settings file, and with it the
        // key, by itself.
        folder_ = std::make_unique<TempDir>();
        std::vector<std::string> arguments = {"build",
                                              "--out",
                                              out().string(),
                                              "--assets",
                                              (*folder_ / "assets").string(),
                                              "--settings",
                                              settings().string(),
                                              "--jobs",
                                              "3",
                                              "--only"};
        // The names go straight after --only, which is why that option ends the list.
        arguments.insert(arguments.end(), contents.begin(), contents.end());
        // The result is kept rather than checked here, so that SetUp can report a failed build in
        // each test.
        built_ = std::make_unique<testing::ProgramResult>(runContentProgram(arguments, folder_->path()));
    }
    static void TearDownTestSuite() {
        // The suite derived from this fixture uses the same two members, so they are emptied here
        // before its own build fills them again.
        built_.reset();
        folder_.reset();
    }

    // A fatal failure in SetUp keeps the test's body from running, so no test goes on to read a
    // set that was not built.
    void SetUp() override { ASSERT_EQ(built_->exitCode, 0) << built_->output; }

    // The paths are worked out at each call because folder_ is set only between the suite's set-up
    // and tear-down.
    static std::filesystem::path out() { return *folder_ / "content"; }
    static std::filesystem::path settings() { return *folder_ / "settings.json"; }
    static std::filesystem::path jingleBellArchive() { return out() / "asset_bundle/asset_sq_jingle_bell_encrypted"; }

    static nlohmann::json settingsJson() { return nlohmann::json::parse(toString(storage::readWhole(settings()))); }

    // The archive decrypted with the key of the settings file, as the game would.
    static Bytes decrypted(const std::filesystem::path& archive) {
        const nlohmann::json json = settingsJson();
        const std::string saltHex = json["archiveSaltHex"];
        Bytes salt;
        // Two hex digits make a byte: "0b" gives 11, and the 26 digits of a salt give 13 bytes.
        // The decoding is done here without ArchiveKey, so a mistake in that class would not
        // cancel itself out.
        for (std::size_t i = 0; i < saltHex.size(); i += 2) {
            salt.push_back(static_cast<std::uint8_t>(std::stoi(saltHex.substr(i, 2), nullptr, 16)));
        }
        // Decrypt takes no key and uses the one configured before, so this has to come first. It
        // is set anew at each call because each suite's build makes its own key.
        gameplay::Encryption::configure(json["archivePassPhrase"], salt);
        return gameplay::Encryption::Decrypt(archive);
    }

    // The tiles' events have to meet the notes where the game hears them: in the clip as SDL_mixer
    // decodes it. The same measure must also see the shift of each fault a build could make.
    static void expectEventsOnAttacks(const std::vector<float>& samples, const audio::TimelineTrack& track) {
        // The samples are interleaved stereo, hence the 2 here and the doubled frame numbers
        // below.
        const testing::Attacks attacks(samples, 2);
        std::vector<long> events;
        for (const auto& event : track.events) events.push_back(static_cast<long>(event.startSample));
        // With few events a best shift could fit by chance; the check also makes front() below
        // valid.
        ASSERT_GT(events.size(), 100u);
        // At 44100 frames a second, 132 frames are just under 3 ms and 441 are exactly 10 ms.
        constexpr long threeMilliseconds = 132;
        constexpr long tenMilliseconds = 441;
        // The search has to reach the largest shift expected below: an offset of up to 132 plus a
        // fault of 1105 makes 1237 frames, well inside 2048.
        constexpr long search = 2048;

        // Stops 3 ms short of the first event, so that the start of its attack does not count as
        // noise. With a first event at frame 44100 the range ends at sample 2 * 43968 = 87936. The
        // first event must lie at frame 132 or later.
        const auto quietUntil = samples.begin() + 2 * (events.front() - threeMilliseconds);
        const float loudest = std::fabs(*std::max_element(
            samples.begin(), quietUntil, [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LT(loudest, 1e-3f) << "sound before the first note";
        // The piano's attack swells for a millisecond or so after its key goes down; no more.
        const long offset = attacks.bestShift(events, search);
        // A positive offset means the sound comes after its event. A negative one would put the
        // attack before the note, which no piano does.
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, threeMilliseconds);
        // One note's attack is only found to within some milliseconds, but every event has one.
        for (std::size_t e = 0; e < events.size(); ++e) {
            // The best shift speaks for the events as a whole; this looks at them singly, so one
            // stray event cannot hide among hundreds of good ones.
            EXPECT_TRUE(attacks.near(events[e], tenMilliseconds)) << "event " << e << " at " << events[e];
        }

        // Each row is a mistake the measure has to be able to see; without them, a measure that
        // answered about 0 to anything would pass the checks above.
        struct Fault {
            const char* what;
            long shift;  // frames the events would lie off their notes
        };
        // The sign is that of the events against their notes: a delay left in the clip makes the
        // sound late, so the events lie early, at -1105. Taking the delay off twice does the
        // opposite.
        const Fault faults[] = {
            {"the encoder's and decoder's delay left in the clip", -1105},
            {"the decoder's delay alone", -529},
            {"the delay taken off twice", 1105},
            {"ten milliseconds late", tenMilliseconds},
            {"ten milliseconds early", -tenMilliseconds},
        };
        for (const Fault& fault : faults) {
            // A fresh copy for each fault, so that the shifts do not add up.
            std::vector<long> shifted = events;
            for (long& frame : shifted) frame += fault.shift;
            // Moving the events by a shift moves the best answer the other way. With an offset of
            // 40, events 1105 frames early must give 40 + 1105 = 1145, to within 32.
            EXPECT_NEAR(attacks.bestShift(shifted, search), offset - fault.shift, 32) << fault.what;
        }
    }

    static inline std::unique_ptr<TempDir> folder_;
    static inline std::unique_ptr<testing::ProgramResult> built_;
};

TEST_F(ContentBuildTest, MakesTheSettingsFileWithAFreshKeyReadableOnlyByItsOwner) {
    const nlohmann::json json = settingsJson();
    EXPECT_TRUE(std::regex_match(json["archivePassPhrase"].get<std::string>(), std::regex("[a-z0-9]{8}")));
    EXPECT_TRUE(std::regex_match(json["archiveSaltHex"].get<std::string>(), std::regex("[0-9a-f]{26}")));
    // The program is given the folder's path as it stands, but the URL must hold it absolute,
    // normalized and with a slash at the end, so that relative paths can be appended.
    EXPECT_EQ(json["contentBaseUrl"], "file://" + std::filesystem::absolute(out()).lexically_normal().string() + "/");
    struct stat info {};
    ASSERT_EQ(::stat(settings().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ContentBuildTest, TheArchiveOpensAndLoadsLikeTheGameLoadsIt) {
    const assets::AssetArchive archive(decrypted(jingleBellArchive()));
    // Comparing the whole list fixes the order as well as the names: the timeline comes before the
    // clip, and there is no third file.
    EXPECT_EQ(archive.entryNames(), (std::vector<std::string>{"jinglebell.timeline.json", "jinglebell.mp3"}));
    const auto timeline = audio::loadTimeline(archive, "jinglebell");
    EXPECT_EQ(timeline->name(), "jinglebell");
    EXPECT_EQ(timeline->sampleRate(), 44100);
    const audio::TimelineTrack* track = timeline->track("MyFirstSongTrack");
    ASSERT_NE(track, nullptr);
    EXPECT_GT(track->events.size(), 100u);
    EXPECT_GT(timeline->sourceClip()->length(), 40.0f);
}

TEST_F(ContentBuildTest, TimelineEventsLandOnTheAudibleOnsetsOfTheClip) {
    const assets::AssetArchive archive(decrypted(jingleBellArchive()));
    const auto timeline = audio::loadTimeline(archive, "jinglebell");
    expectEventsOnAttacks(timeline->sourceClip()->stereoSamples(), *timeline->track("MyFirstSongTrack"));
}

// The lap changes once the song has stopped and its last tile, 0.76 s of the song after its note, has
// left the screen: the clip lasts a little longer than that, and no longer.
TEST_F(ContentBuildTest, SongsAreAtTheGamesLoudnessAndEndASecondAfterTheirLastTile) {
    // One song lies directly in the bundle folder and the other under "beta", so both places are
    // read.
    const struct {
        const char* archive;
        const char* assetName;
    } songs[] = {{"asset_bundle/asset_sq_jingle_bell_encrypted", "jinglebell"},
                 {"asset_bundle/beta/asset_sq_old_macdonald_encrypted", "oldmacdonald"}};
    for (const auto& song : songs) {
        SCOPED_TRACE(song.archive);
        const assets::AssetArchive archive(decrypted(out() / song.archive));
        const auto timeline = audio::loadTimeline(archive, song.assetName);
        const testing::HeardLoudness heard = testing::measureHeard(timeline->sourceClip()->stereoSamples());
        // The target is -16 LUFS, give or take 1, while the true peak has to stay at least 1 dB
        // below full scale.
        EXPECT_NEAR(heard.integratedLufs, -16, 1);
        EXPECT_LE(heard.truePeakDbfs, -1);

        // With exactly one track, its last event is the last note of the song.
        ASSERT_EQ(timeline->tracks().size(), 1u);
        const double lastNote =
            static_cast<double>(timeline->tracks().front().events.back().startSample) / timeline->sampleRate();
        // The 0.76 s that the last tile needs leave 0.24 s to spare in the second. A last note at
        // 43.20 s asks for a clip of 44.19 to 44.21 s.
        EXPECT_NEAR(timeline->sourceClip()->length() - lastNote, 1.0, 0.01);
    }
}

TEST_F(ContentBuildTest, MakesEveryArchiveAndPreviewOfTheSongsAtTheirPaths) {
    for (const char* path :
         {"asset_bundle/asset_sq_jingle_bell_encrypted", "asset_bundle/beta/asset_sq_old_macdonald_encrypted"}) {
        EXPECT_TRUE(storage::exists(out() / path)) << path;
    }
    for (const char* path : {"jingle_bell.mp3", "asset_bundle/tester/jingle_bell_trailer.mp3",
                             "asset_bundle/tester/old_macdonald_trailer.mp3 "}) {
        // Fatal, because the next line reads the file.
        ASSERT_TRUE(storage::exists(out() / path)) << path;
        const auto preview = audio::decodeClip(path, storage::readWhole(out() / path));
        EXPECT_NEAR(preview->length(), 15.0, 0.05) << path;
    }
    // The name without its final space must not be there: a build that trimmed the path would put
    // the preview where the catalog does not look.
    EXPECT_FALSE(storage::exists(out() / "asset_bundle/tester/old_macdonald_trailer.mp3"));
}

TEST_F(ContentBuildTest, ASecondBuildSkipsWhatIsUpToDateAndANewKeyRemakesOnlyTheArchives) {
    TempDir copy;
    // Content, assets and settings are copied together, since a missing one would give the build
    // something to make.
    std::filesystem::copy(out(), copy / "content", std::filesystem::copy_options::recursive);
    std::filesystem::copy(*folder_ / "assets", copy / "assets", std::filesystem::copy_options::recursive);
    std::filesystem::copy(settings(), copy / "settings.json");
    const auto archive = copy / "content/asset_bundle/asset_sq_jingle_bell_encrypted";
    const auto preview = copy / "content/jingle_bell.mp3";
    // Taken from the copies and before any build, so that a later difference can come only from a
    // build in this test.
    const auto archiveTime = std::filesystem::last_write_time(archive);
    const auto previewTime = std::filesystem::last_write_time(preview);
    auto build = [&] {
        return runContentProgram({"build", "--out", (copy / "content").string(), "--assets", (copy / "assets").string(),
                                  "--settings", (copy / "settings.json").string(), "--only", "JingleBell"},
                                 copy.path());
    };
    const auto again = build();
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // All four of this song's files count as current. The unchanged time below confirms that the
    // archive was not quietly written again with the same bytes.
    EXPECT_NE(again.output.find("files made: 0, up to date: 4"), std::string::npos) << again.output;
    EXPECT_EQ(std::filesystem::last_write_time(archive), archiveTime);

    // With its settings file gone the build makes a new key, though the song itself is the same.
    std::filesystem::remove(copy / "settings.json");
    const auto rekeyed = build();
    ASSERT_EQ(rekeyed.exitCode, 0) << rekeyed.output;
    // The key matters to the archive alone: that one file is made again and the other three, the
    // preview among them, are kept.
    EXPECT_NE(rekeyed.output.find("files made: 1, up to date: 3"), std::string::npos) << rekeyed.output;
    EXPECT_NE(std::filesystem::last_write_time(archive), archiveTime);
    EXPECT_EQ(std::filesystem::last_write_time(preview), previewTime);
}

// The last line of a build's output that starts with `prefix`.
std::string lineStarting(const std::string& output, const std::string& prefix) {
    // Stays empty when no line matches, which cannot pass for a real summary in the comparisons
    // below. A later match replaces an earlier one.
    std::string found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) found = line;
    }
    return found;
}

// The build's summary takes what it kept of each archive from the build before: once a song is made
// again from another sheet, its figures are those of the new archive, as a fresh reading gives them.
TEST_F(ContentBuildTest, AfterASongChangesTheSummaryGivesItsNewLengthAndTiles) {
    TempDir copy;
    std::filesystem::copy(out(), copy / "content", std::filesystem::copy_options::recursive);
    std::filesystem::copy(*folder_ / "assets", copy / "assets", std::filesystem::copy_options::recursive);
    std::filesystem::copy(settings(), copy / "settings.json");
    // The test edits the manifest, so it works on a copy of the sources and passes that copy with
    // --content.
    std::filesystem::copy(KEYFALL_CONTENT_SOURCE_DIR, copy / "sources", std::filesystem::copy_options::recursive);
    const std::vector<std::string> songs = {"JingleBell", "OldMacdonald"};
    auto build = [&] {
        std::vector<std::string> arguments = {"build",
                                              "--out",
                                              (copy / "content").string(),
                                              "--assets",
                                              (copy / "assets").string(),
                                              "--settings",
                                              (copy / "settings.json").string(),
                                              "--content",
                                              (copy / "sources").string(),
                                              "--only"};
        arguments.insert(arguments.end(), songs.begin(), songs.end());
        return runContentProgram(arguments, copy.path());
    };
    // Read once: the settings file stays in place throughout, so all three builds below use this
    // key.
    const ArchiveKey key = ArchiveKey::fromSettings(copy / "settings.json");
    // Measures the archives on disk at the moment of the call, without the build's output, so it
    // has to be called again after a build.
    auto freshReading = [&] { return measureContentSet(copy / "content", copy / "assets", key, songs); };
    auto jingleBell = [](const std::vector<SongStats>& measured) {
        // A song that was not measured gives a default SongStats instead of a read past the end.
        const auto song = std::find_if(measured.begin(), measured.end(),
                                       [](const SongStats& s) { return s.contentName == "JingleBell"; });
        return song == measured.end() ? SongStats{} : *song;
    };
    auto summaryOf = [](const std::vector<SongStats>& measured) {
        std::ostringstream text;
        printStatsSummary(measured, text);
        std::string line = text.str();
        // Keeps the first line, the one that a build's output is compared with; if there is no
        // line break, find gives npos and the whole text is kept.
        return line.substr(0, line.find('\n'));
    };

    const auto before = build();
    ASSERT_EQ(before.exitCode, 0) << before.output;
    // The sources now lie at another path than in the first build, so this also shows that where
    // they lie does not make a song out of date.
    EXPECT_NE(before.output.find("files made: 0, "), std::string::npos) << before.output;
    // Has to be read before the manifest changes, as the next build overwrites the archive.
    const double secondsBefore = jingleBell(freshReading()).seconds;

    const auto manifestFile = copy / "sources/manifest.json";
    nlohmann::json manifest = nlohmann::json::parse(toString(storage::readWhole(manifestFile)));
    // The song keeps its name and its paths and gets another sheet, so a summary that went by
    // names alone would show the old figures.
    manifest["songs"]["JingleBell"] = "sheets/silent_night.json";
    storage::writeWhole(manifestFile, toBytes(manifest.dump()));
    const auto after = build();
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_NE(after.output.find("made JingleBell"), std::string::npos) << after.output;

    const std::vector<SongStats> fresh = freshReading();
    ASSERT_EQ(fresh.size(), songs.size());
    // The two sheets have to differ clearly in length, or the old summary could pass for the new
    // one.
    EXPECT_GT(std::abs(jingleBell(fresh).seconds - secondsBefore), 1.0);
    // The line the build prints must agree with a reading of the archives it has just written.
    EXPECT_EQ(lineStarting(after.output, "songs: "), summaryOf(fresh));
    EXPECT_NE(lineStarting(after.output, "songs: "), lineStarting(before.output, "songs: "));
    // Then nothing changes: the summary comes from what the build kept, and it is the new song's.
    const auto again = build();
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("files made: 0, "), std::string::npos) << again.output;
    // Nothing was made this time, so the figures were not at hand from the making; they must still
    // be those of the new sheet.
    EXPECT_EQ(lineStarting(again.output, "songs: "), summaryOf(fresh));
}

// The archive-making commands, through the program as a content server's keeper would use them.
TEST_F(ContentBuildTest, DecryptThenEncryptGivesBackTheArchiveByteForByte) {
    TempDir work;
    const auto plain = work / "jinglebell.zip";
    const auto result = runContentProgram(
        {"decrypt", jingleBellArchive().string(), plain.string(), "--settings", settings().string()}, work.path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(assets::AssetArchive(storage::readWhole(plain)).entryNames().size(), 2u);

    // The way back gives the key as --pass and --salt-hex where the way out used --settings, so
    // both ways of naming a key must lead to the same one.
    const nlohmann::json json = settingsJson();
    const auto again = work / "again";
    const auto encrypted = runContentProgram({"encrypt", plain.string(), again.string(), "--pass",
                                              json["archivePassPhrase"], "--salt-hex", json["archiveSaltHex"]},
                                             work.path());
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.output;
    // Equal bytes are possible only because encryption depends on nothing but the contents and the
    // key; anything random in the archive would break this.
    EXPECT_EQ(storage::readWhole(again), storage::readWhole(jingleBellArchive()));
}

TEST_F(ContentBuildTest, InspectListsFilesTimelineTracksAndClip) {
    const auto result = runContentProgram({"inspect", jingleBellArchive().string(), "--settings", settings().string()},
                                          folder_->path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* fragment :
         {"jinglebell.timeline.json", "jinglebell.mp3", "sample rate 44100", "track MyFirstSongTrack: "}) {
        EXPECT_NE(result.output.find(fragment), std::string::npos) << fragment << " in " << result.output;
    }
    EXPECT_TRUE(std::regex_search(result.output, std::regex("clip jinglebell of [0-9]+\\.[0-9]{2} s")));
    // Two digits or more, so a track of fewer than ten events would fail.
    EXPECT_TRUE(std::regex_search(result.output, std::regex("MyFirstSongTrack: [1-9][0-9]+ events")));
}

// The build ends with the summary of what it made; stats gives each song's row as well.
TEST_F(ContentBuildTest, StatsDescribeEverySongOfTheSet) {
    // Looks at the output of the suite's own build; the stats command below is a separate run over
    // the same folder.
    EXPECT_NE(built_->output.find("songs: 2, tiles/s min "), std::string::npos) << built_->output;
    const auto result = runContentProgram(
        {"stats", out().string(), "--settings", settings().string(), "--assets", (*folder_ / "assets").string()},
        folder_->path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* song : {"JingleBell", "OldMacdonald"}) {
        // A row such as "JingleBell  free  120  45.3s" on a line of its own would match: the name,
        // "free" or a price in points, at least ten tiles, and a length in seconds.
        EXPECT_TRUE(std::regex_search(
            result.output, std::regex(std::string("\\n") + song + " +(free|[0-9]+ points) +[1-9][0-9]+ +[0-9.]+s")))
            << song << " in " << result.output;
    }
    EXPECT_NE(result.output.find("songs: 2, "), std::string::npos) << result.output;
}

TEST_F(ContentBuildTest, AWrongKeyFailsPlainlyAndWritesNothing) {
    const nlohmann::json json = settingsJson();
    const std::string pass = json["archivePassPhrase"];
    const std::string salt = json["archiveSaltHex"];
    std::string otherSalt = salt;
    // Changes one digit to another valid one, so the salt stays well formed and still differs
    // whatever it began with.
    otherSalt[0] = salt[0] == '0' ? '1' : '0';
    // Each pair has one wrong part. "wrongkey" is eight lower-case letters, so it passes the check
    // of the key's form and the failure has to come from decrypting.
    for (const auto& [wrongPass, wrongSalt] : {std::pair{std::string("wrongkey"), salt}, std::pair{pass, otherSalt}}) {
        TempDir work;
        const auto plain = work / "plain.zip";
        const auto result = runContentProgram(
            {"decrypt", jingleBellArchive().string(), plain.string(), "--pass", wrongPass, "--salt-hex", wrongSalt},
            work.path());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.output.find("does not decrypt"), std::string::npos) << result.output;
        // Counts whatever lies in the folder, which is also the program's working directory, so a
        // half-written or temporary file would show as well as the output itself.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path()), {}), 0) << "something was written";
    }
}

TEST_F(ContentBuildTest, CommandsThatCannotDoTheirWorkSayWhy) {
    TempDir work;
    const std::string keySettings = settings().string();
    storage::writeWhole(work / "empty", Bytes{});
    storage::writeWhole(work / "note.txt", toBytes("not an archive"));
    storage::writeWhole(work / "keyless.json", toBytes(R"({"contentBaseUrl": "file:///x/"})"));
    // Encrypting takes a file of any kind, so this must succeed; it gives the cases below a file
    // that decrypts well but holds no archive.
    const auto note = runContentProgram(
        {"encrypt", (work / "note.txt").string(), (work / "note_encrypted").string(), "--settings", keySettings},
        work.path());
    ASSERT_EQ(note.exitCode, 0) << note.output;
    Bytes bomb = keyfall::tools::zipArchive({{"song.wav", Bytes(70'000, 1)}});
    // The entry really holds 70,000 bytes, but its size is forged to 400 << 20 = 419430400, the
    // number the message below has to name.
    keyfall::testing::forgeFirstEntrySize(bomb, 400u << 20);
    storage::writeWhole(work / "bomb.zip", bomb);
    // Encrypting does not mind the forged size; the refusal is expected later, when inspect opens
    // the archive.
    const auto crafted = runContentProgram(
        {"encrypt", (work / "bomb.zip").string(), (work / "bomb_encrypted").string(), "--settings", keySettings},
        work.path());
    ASSERT_EQ(crafted.exitCode, 0) << crafted.output;

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        // A part of the message that has to appear in the output, compared with upper and lower
        // case kept apart.
        const char* says;
    };
    // Each case has one thing wrong and the rest in order, so that its message can come from that
    // one cause. The malformed pass phrase, for instance, goes with a salt of 26 zeros, which is a
    // valid 13 bytes.
    const Case cases[] = {
        {"a missing archive", {"inspect", (work / "nothing").string(), "--settings", keySettings}, "no such file"},
        {"a missing file to encrypt",
         {"encrypt", (work / "nothing").string(), (work / "out").string(), "--settings", keySettings},
         "No such file"},
        {"an empty file to encrypt",
         {"encrypt", (work / "empty").string(), (work / "out").string(), "--settings", keySettings},
         "empty file, nothing to encrypt"},
        {"an encrypted file that is no archive",
         {"inspect", (work / "note_encrypted").string(), "--settings", keySettings},
         "does not decrypt to an archive"},
        {"an archive claiming a clip of 400 MiB",
         {"inspect", (work / "bomb_encrypted").string(), "--settings", keySettings},
         "refused: \"song.wav\" inflates to 419430400 bytes"},
        {"a malformed pass phrase",
         {"inspect", jingleBellArchive().string(), "--pass", "short", "--salt-hex", std::string(26, '0')},
         "the pass phrase must be 8 characters"},
        {"a malformed salt",
         {"inspect", jingleBellArchive().string(), "--pass", "abcd1234", "--salt-hex", "00"},
         "the salt must be 13 bytes"},
        {"a settings file without a key",
         {"inspect", jingleBellArchive().string(), "--settings", (work / "keyless.json").string()},
         "no archivePassPhrase and archiveSaltHex"},
        {"a content the catalog lacks",
         {"build", "--out", (work / "set").string(), "--assets", (work / "assets").string(), "--settings", keySettings,
          "--only", "NoSuchSong"},
         "no content named NoSuchSong"},
    };
    for (const Case& c : cases) {
        const auto result = runContentProgram(c.arguments, work.path());
        // Exit code 1 stands for work that failed; a command line that cannot be understood gives
        // 2, as the last test shows.
        EXPECT_EQ(result.exitCode, 1) << c.what << ": " << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.what << ": " << result.output;
    }
    // Both failing encrypt cases name this output, and neither may leave a file behind.
    EXPECT_FALSE(storage::exists(work / "out"));
}

// The three built-in songs and two generated ones, a free one and one of the dearest: the set
// plays as streams of rows.
class StreamedSongsTest : public ContentBuildTest {
protected:
    // Hides the base's function of the same name, so this suite builds its own five songs; the
    // tear-down and the check in SetUp are inherited.
    static void SetUpTestSuite() { buildSet({"FirstSnow", "TimeToGrow", "Summit", "Havana", "MicDropVelto"}); }
};

// No step too short to tell apart, the built-in songs a row a step, every song busier at its end than
// at its start, and the dearest songs far denser than the free ones.
TEST_F(StreamedSongsTest, TheSongsKeepTheDensityRules) {
    // No list of songs is given here, so the count below also shows that the whole set was
    // measured.
    const std::vector<SongStats> songs =
        measureContentSet(out(), *folder_ / "assets", ArchiveKey::fromSettings(settings()));
    ASSERT_EQ(songs.size(), 5u);
    const std::set<std::string> builtIn = {"FirstSnow", "TimeToGrow", "Summit"};
    double free = 0;
    int freeSongs = 0;
    double dearest = 0;
    for (const SongStats& song : songs) {
        SCOPED_TRACE(song.contentName);
        EXPECT_GE(song.shortestStep, 0.2);
        if (builtIn.contains(song.contentName)) {
            // Steps are in seconds: a median between 0.25 and 0.3 means about three and a half to
            // four rows a second.
            EXPECT_GE(song.medianStep, 0.25);
            EXPECT_LE(song.medianStep, 0.3);
        }
        // Compares the last third of the song with the first; the middle one is left free.
        EXPECT_GT(song.thirds[2], song.thirds[0]);
        if (song.price.isUnlock) {
            free += song.tilesPerSecond();
            ++freeSongs;
        }
        if (song.contentName == "MicDropVelto") dearest = song.tilesPerSecond();
    }
    // The mean below is taken over these songs, so a wrong count would make it meaningless, and a
    // count of zero would divide by zero.
    ASSERT_EQ(freeSongs, 4);
    // Asks for a full tile a second more than the mean of the free songs: at a mean of 3.5 the
    // dearest needs more than 4.5. If that song were missing, dearest would stay 0 and fail here.
    EXPECT_LT(free / freeSongs + 1, dearest);
}

// The events still meet the attacks when the notes come a row apart: in the densest built-in song
// and in a generated stream of the dearest kind.
TEST_F(StreamedSongsTest, TimelineEventsLandOnTheAudibleOnsetsOfTheDenseSongs) {
    const struct {
        const char* archive;
        const char* assetName;
    } songs[] = {{"asset_bundle/asset_sq_summit_encrypted", "summit"},
                 {"asset_bundle/beta/asset_sq_mic_drop_velto_encrypted", "micdropvelto"}};
    for (const auto& song : songs) {
        SCOPED_TRACE(song.archive);
        const assets::AssetArchive archive(decrypted(out() / song.archive));
        const auto timeline = audio::loadTimeline(archive, song.assetName);
        // The track is taken by position, so there must be just one.
        ASSERT_EQ(timeline->tracks().size(), 1u);
        expectEventsOnAttacks(timeline->sourceClip()->stereoSamples(), timeline->tracks().front());
    }
}

TEST(ContentProgramTest, HelpListsEveryCommandAndOption) {
    TempDir work;
    // A plain TEST without the fixture: help needs no built set, only an empty folder to run in.
    const auto result = runContentProgram({"--help"}, work.path());
    EXPECT_EQ(result.exitCode, 0);
    for (const char* word :
         {"encrypt IN OUT", "decrypt IN OUT", "inspect ARCHIVE", "stats [KEY] DIR", "build", "--pass", "--salt-hex",
          "--settings", "--out", "--assets", "--content", "--jobs", "--only", "--assets-only"}) {
        EXPECT_NE(result.output.find(word), std::string::npos) << word;
    }
}

TEST(ContentProgramTest, AWrongCommandLineShowsTheProblemAndTheUsage) {
    TempDir work;
    // One file name is missing, there is no key and "in" does not exist; the complaint has to be
    // about the number of names, before the program looks for either of the others.
    const auto result = runContentProgram({"decrypt", "in"}, work.path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("decrypt takes 2 file names"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace keyfall::tools
