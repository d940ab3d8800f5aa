/*
 * Downloads a song from a local server that gives a bad first answer, or damages an archive
 * already kept, and checks how the game recovers. Each failure must be reported once, leave no
 * file and no stored path, and offer a retry that fetches the good archive. The fixture owns the
 * world, the server and the shared checks; the tables supply the bad answers and the kinds of
 * damage. Frames run on the test's thread while the transfer goes on beside them, so results are
 * awaited and not read at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/database_helper.h"
#include "gameplay/archive_crypto/encryption.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/storage/files.h"
#include "tests/assets/zip_fixture.h"
#include "tests/gameplay/play_field/play_field_world.h"
#include "tests/net/test_http_server.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::vector<double> notes = {1, 1.5, 2, 2.5};
// Named once so the tests can also look for it in messages and in the log, where it must not
// appear.
const std::string passPhrase = "abcd1234";

// A world whose song is downloaded from a loopback server: the first request for it gets the
// answer under test, every later one the good archive.
class Download : public ::testing::Test {
public:
    Download() {
        // Must come before the archive is made, which is encrypted with these settings. The salt
        // has to be 13 bytes long.
        gameplay::Encryption::configure(passPhrase, Bytes(13, 7));
        good = toString(storage::readWhole(world.encryptedArchive("served")));
        server.route("/song", [this](HttpConnection& connection) {
            // Counts each request, also when no special answer is set; the first one then gets the
            // good archive as well.
            if (++requests == 1 && firstAnswer) {
                firstAnswer(connection);
            } else {
                connection.send(httpResponse(200, good));
            }
        });
        // Target of the redirect case: a complete, successful answer whose body is no archive.
        server.route("/page", [](HttpConnection& connection) {
            connection.send(httpResponse(200, "<html><body>Nothing here</body></html>"));
        });
        catalog::SongInfo& song = *world.record();
        song.isNeedDownload = true;
        song.assetName = "Test";
        song.urlSoundTrack = server.url("/song");
        world.frames(1);
        // Collects the messages, so a test can check their text and that there was just one.
        world.launcher().onLoadFailed = [this](const std::string& message) { failures.push_back(message); };
    }

    // The song's own files, encrypted as a song archive after `damage` has had its way with the zip.
    std::string encryptedSong(std::vector<tools::ZipEntry> entries, const std::function<void(Bytes&)>& damage = {}) {
        Bytes zip = tools::zipArchive(entries);
        // Damages the zip before it is encrypted. The result still decrypts, so the fault shows
        // only when the zip or its contents are read.
        if (damage) damage(zip);
        storage::writeWhole(world.folder() / "plain", zip);
        gameplay::Encryption::Encrypt(world.folder() / "plain", world.folder() / "crafted");
        return toString(storage::readWhole(world.folder() / "crafted"));
    }
    // Public like encryptedSong and goodArchive, because the table's functions get the fixture as
    // a Download& from outside the class.
    Bytes songFile(const std::string& name) { return storage::readWhole(world.folder() / "assets/AudioClips" / name); }
    const std::string& goodArchive() const { return good; }

protected:
    void launch() { world.launcher().startPlayScene(world.record()); }
    bool fieldIsOpen() { return world.launcher().instantiedTemplateMultiplayer != nullptr; }
    engine::Object& retryButton() { return *world.launcher().button; }
    // Runs frames until `done`, giving the transfer thread real time between them.
    void waitFor(const std::function<bool()>& done) {
        // Real time, not game time, since the transfer does not follow the frames. The steady
        // clock is not moved by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            // Throwing ends the whole test even from inside this helper, where a failed assertion
            // would only leave the helper.
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("not reached in time");
            world.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The archive is kept under the song's id alone, with no extension.
    std::filesystem::path kept() { return world.folder() / "data" / std::to_string(world.record()->songId); }
    // Reads the path from the database, so it can be checked apart from the record in memory.
    std::string storedPath() {
        return catalog::DatabaseHelper::getInstance().getSongAt(world.record()->songId)->pathSoundTrack;
    }
    // The files in the data folder that belong to the song: its archive and anything on the way there.
    std::vector<std::string> songFiles() {
        std::vector<std::string> names;
        const std::string id = std::to_string(world.record()->songId);
        for (const auto& entry : std::filesystem::directory_iterator(world.folder() / "data")) {
            const std::string name = entry.path().filename().string();
            // Matches by prefix to catch unfinished files too: for id 7, names such as "7",
            // "7.tmp" or ".7x" would count.
            if (name.starts_with(id) || name.starts_with("." + id)) names.push_back(name);
        }
        return names;
    }

    // After a failure: nothing kept, nothing recorded, the retry offered; the retry then plays.
    void expectNothingKeptThenARetryPlays() {
        EXPECT_FALSE(fieldIsOpen());
        // Checks the disk, the database and the record in memory, as a path left in one of them
        // would point to a file that is gone.
        EXPECT_THAT(songFiles(), ::testing::IsEmpty());
        EXPECT_EQ(storedPath(), "");
        EXPECT_EQ(world.record()->pathSoundTrack, "");

        const int before = requests;
        world.click(retryButton());
        waitFor([&] { return fieldIsOpen(); });
        // Exactly one more request: the retry neither reuses the bad file nor asks twice.
        EXPECT_EQ(requests, before + 1);
        EXPECT_EQ(toString(storage::readWhole(kept())), good);
        EXPECT_EQ(storedPath(), kept().string());
        // Only the finished archive may remain, with no partial file beside it.
        EXPECT_THAT(songFiles(), ::testing::ElementsAre(std::to_string(world.record()->songId)));
    }

    PlayFieldWorld world{{notes}};
    TestHttpServer server;
    std::string good;
    std::atomic<int> requests{0};
    std::function<void(HttpConnection&)> firstAnswer;
    std::vector<std::string> failures;
};

struct BadAnswer {
    const char* name;
    // Runs in the server's handler and may use the fixture to build its answer.
    std::function<void(Download&, HttpConnection&)> serve;
    // What the failure says, and whether it names the kept file on its way (else the URL).
    const char* says;
    // True when the transfer itself ended well and the fault was found in the file; false when the
    // download was refused.
    bool namesTheFile;
    // What the progress display says.
    const char* shown = "Download failed.";
};
void PrintTo(const BadAnswer& a, std::ostream* out) { *out << a.name; }

// Download is already a fixture, so only the parameter interface is added to it.
class BadDownload : public Download, public ::testing::WithParamInterface<BadAnswer> {};

// The archive's first `length` bytes, the connection closed after them: no length told, so the
// transfer itself looks whole.
void cutOffWithoutALength(Download& d, HttpConnection& connection, std::size_t length) {
    connection.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    connection.send(std::string_view(d.goodArchive()).substr(0, length));
}

TEST_P(BadDownload, KeepsNothingAndARetryDownloadsTheSong) {
    // Set before the launch, as the first request may arrive at any time after it.
    firstAnswer = [this](HttpConnection& connection) { GetParam().serve(*this, connection); };
    launch();
    // The retry button marks the end of a failed load, so the messages are read only after it
    // shows.
    waitFor([&] { return retryButton().activeSelf(); });

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(world.launcher().status->text, GetParam().shown);
    EXPECT_THAT(failures[0], HasSubstr(GetParam().says));
    EXPECT_THAT(failures[0], HasSubstr(GetParam().namesTheFile ? kept().string() : server.url("/song")));
    // The failure text may name a file or an address but not the pass phrase, and the log must not
    // hold it either.
    EXPECT_THAT(failures[0], Not(HasSubstr(passPhrase)));
    EXPECT_FALSE(world.engine().log().contains(passPhrase));
    expectNothingKeptThenARetryPlays();
}

// The two cuts differ in where they fall. Encrypted sizes are multiples of 16, so size / 32 * 16
// is a whole number of blocks near the middle: 1008 gives 496. Size / 2 + 5 never is, as half the
// size is a multiple of 8: 1008 gives 509, which is 13 bytes into a block. The first therefore
// gets as far as being read as a song archive, while the second already fails to decrypt.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadDownload,
    ::testing::Values(
        BadAnswer{"AnHtmlPage",
                  [](Download&, HttpConnection& c) { c.send(httpResponse(200, "<html><body>Sorry</body></html>")); },
                  "does not decrypt", true},
        BadAnswer{"NoContent", [](Download&, HttpConnection& c) { c.send("HTTP/1.1 204 No Content\r\n\r\n"); },
                  "is empty", true},
        BadAnswer{"CutOffOnABlock",
                  [](Download& d, HttpConnection& c) { cutOffWithoutALength(d, c, d.goodArchive().size() / 32 * 16); },
                  "song archive", true},
        BadAnswer{"CutOffInsideABlock",
                  [](Download& d, HttpConnection& c) { cutOffWithoutALength(d, c, d.goodArchive().size() / 2 + 5); },
                  "does not decrypt", true},
        BadAnswer{"RedirectedToAPage",
                  [](Download&, HttpConnection& c) { c.send(httpResponse(302, "", "Location: /page\r\n")); },
                  "does not decrypt", true},
        BadAnswer{"AnotherSongsArchive",
                  [](Download& d, HttpConnection& c) {
                      // A sound archive with the right clip, whose timeline carries another name.
                      // It decrypts and opens, so only the look for the song's own timeline can
                      // reject it.
                      c.send(
                          httpResponse(200, d.encryptedSong({{"Other.timeline.json", d.songFile("Test.timeline.json")},
                                                             {"test.wav", d.songFile("test.wav")}})));
                  },
                  "holds no timeline named Test", true},
        BadAnswer{"ClipClaimingFourHundredMiB",
                  [](Download& d, HttpConnection& c) {
                      // The clip stands first because only the first entry's size is forged. 400
                      // << 20 is the 419430400 in the message, and the entry is refused for that
                      // claimed size.
                      c.send(
                          httpResponse(200, d.encryptedSong({{"test.wav", d.songFile("test.wav")},
                                                             {"Test.timeline.json", d.songFile("Test.timeline.json")}},
                                                            [](Bytes& zip) { forgeFirstEntrySize(zip, 400u << 20); })));
                  },
                  "refused: \"test.wav\" inflates to 419430400 bytes", true},
        // It opens as an archive, but its clip is decoded before it is kept.
        BadAnswer{"AClipThatDoesNotDecode",
                  [](Download& d, HttpConnection& c) {
                      // The timeline is good, so the clip is the only reason to fail.
                      c.send(
                          httpResponse(200, d.encryptedSong({{"Test.timeline.json", d.songFile("Test.timeline.json")},
                                                             {"test.wav", toBytes("RIFF, but not really")}})));
                  },
                  "clip test: cannot decode", true},
        BadAnswer{"ToldOneAndAHalfGiB",
                  [](Download&, HttpConnection& c) {
                      // Announces 1610612736 bytes but sends 100, so the refusal must come from
                      // the stated length, which is above the limit of 268435456.
                      c.send("HTTP/1.1 200 OK\r\nContent-Length: 1610612736\r\n\r\n" + std::string(100, 'x'));
                      // Keeps the connection open until the client goes. Closing it here could end
                      // the transfer as a short body instead.
                      c.waitForClientToLeave();
                  },
                  "the body is larger than the 268435456 bytes a download may have", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A kept archive that no longer loads is removed with its record, and the retry downloads it again.
struct Damage {
    const char* name;
    // A plain function pointer is enough, as the table's lambdas capture nothing.
    void (*damage)(const std::filesystem::path&);
};
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedKeptArchive : public Download, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedKeptArchive, IsRemovedAndDownloadedAgain) {
    launch();
    // The first launch downloads the good archive, because no special answer is set. There must be
    // a kept file before it can be damaged.
    waitFor([&] { return fieldIsOpen(); });
    // Closes the open field first, so that the second launch loads the song afresh.
    world.launcher().detach();
    GetParam().damage(kept());

    launch();
    waitFor([&] { return retryButton().activeSelf(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr(kept().string()));
    // Still the one request from the first launch, so the failure came from the kept file and no
    // download was tried before the retry.
    EXPECT_EQ(requests, 1);
    expectNothingKeptThenARetryPlays();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedKeptArchive,
    ::testing::Values(Damage{"CutShort",
                             [](const std::filesystem::path& file) {
                                 Bytes bytes = storage::readWhole(file);
                                 // Half of the archive remains, so its end, with the final
                                 // padding, is missing.
                                 bytes.resize(bytes.size() / 2);
                                 storage::writeWhole(file, bytes);
                             }},
                      Damage{"Emptied", [](const std::filesystem::path& file) { storage::writeWhole(file, {}); }},
                      Damage{"OverwrittenByAPage",
                             [](const std::filesystem::path& file) {
                                 // Replaces the content but not the name, so the stored path still
                                 // leads to a file that is there.
                                 storage::writeWhole(file, toBytes("<html><body>Sorry</body></html>"));
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::testing
