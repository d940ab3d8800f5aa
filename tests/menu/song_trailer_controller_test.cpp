/*
 * Tests the preview player behind the song rows: a press downloads a song's trailer, keeps it as a
 * file, records its path and plays it, and later presses pause it or play the kept file. The
 * fixture joins a SongTrailerController to a loopback server, a fresh data folder and a store with
 * two songs. Tests act as a row through press(), then run frames until isPlaying is set or the
 * spinner goes off. Requests are answered on the server's threads, so the counters are atomic and
 * the changeable answer is under a lock.
 */
#include "menu/previews/song_trailer_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "catalog/database_helper.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/storage/files.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/menu/menu_scene.h"
#include "tests/net/test_http_server.h"
#include "tests/support/temp_dir.h"

namespace keyfall::menu::testing {
namespace {

using keyfall::testing::HttpConnection;
using keyfall::testing::httpResponse;
using keyfall::testing::TempDir;
using keyfall::testing::TestHttpServer;

// A button wears this while its preview plays and playLook otherwise; the shapes differ so that
// ui::shows can tell them apart.
constexpr ui::Sprite pauseLook{ui::ImageShape::Ellipse, engine::colors::white};
constexpr ui::Sprite playLook{ui::ImageShape::Ring, engine::colors::white};

// Copies byte for byte, zero bytes included, since response bodies are built as strings.
std::string asText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A locked song's row: its preview button and the spinner on it.
struct Row {
    catalog::SongInfoRef song;
    ui::Button* button = nullptr;
    ui::Image* image = nullptr;
    // Switched on by press() and off again by the controller.
    engine::Object* spinner = nullptr;
};

// The menu's preview player on an object of its own, two rows whose songs have previews on a loopback
// server, and the song store in a fresh data folder. "/first" answers as `answerFirst` last said (a
// two-second MP3 tone at first), "/second" with that tone.
class SongTrailerControllerTest : public ::testing::Test {
protected:
    SongTrailerControllerTest() {
        // Both are static, so a test that ended with a preview playing would pass that state on to
        // this one.
        SongTrailerController::isPlaying = false;
        SongTrailerController::currentUrlTrailer.reset();
        data = dir / "data";
        std::filesystem::create_directories(data);
        // The store is shared by the whole process and has to point at the new folder before
        // getInstance() is used below.
        catalog::DatabaseHelper::configure(data, scene.engine.log());
        mp3 = asText(audio::testing::encodeMp3(audio::testing::sine(440, 2, 44100, 2, 0.1f), 44100, 2));
        server.route("/first", [this](HttpConnection& connection) {
            // Counted before answering, so failed and held-back answers count too; an unchanged
            // count proves that a press used the kept file.
            ++firstRequests;
            // A copy answers, so that the test may set the next answer while this one is still sent.
            std::function<void(HttpConnection&)> answer;
            {
                std::lock_guard lock(firstMutex);
                answer = first;
            }
            answer(connection);
        });
        server.route("/second", [this](HttpConnection& connection) {
            ++secondRequests;
            connection.send(httpResponse(200, mp3));
        });

        // Both songs are made with id 0, then read back, so that the rows hold them as the store
        // has them, ids included.
        catalog::DatabaseHelper::getInstance().insertListSongs({std::make_shared<catalog::SongInfo>(0, "First", 100),
                                                                std::make_shared<catalog::SongInfo>(0, "Second", 100)});
        const std::vector<catalog::SongInfoRef> songs = catalog::DatabaseHelper::getInstance().getAllSongs();
        // The URLs go to the songs by position and are then saved, so the store and the rows know
        // the same addresses.
        songs[0]->urlTrailer = server.url("/first");
        songs[1]->urlTrailer = server.url("/second");
        for (const catalog::SongInfoRef& song : songs) catalog::DatabaseHelper::getInstance().updateSongInfo(*song);

        engine::Object& player = scene.engine.scene().createObject("Previews");
        previews = &player.addComponent<SongTrailerController>();
        previews->pause = pauseLook;
        previews->play = playLook;
        // The database was given this folder too, which is why previewFiles() picks files by name.
        previews->persistentDataPath = data;
        firstRow = row("FirstRow", songs[0]);
        secondRow = row("SecondRow", songs[1]);
        scene.frame();
    }

    Row row(const std::string& name, catalog::SongInfoRef song) {
        engine::Object& rowObject = scene.element(name);
        engine::Object& buttonObject = scene.element("Preview", &rowObject, {100, 100});
        // Sets the song alone; the pointers stay null until they are filled in below.
        Row r{std::move(song)};
        r.image = &buttonObject.addComponent<ui::Image>();
        ui::show(*r.image, playLook);
        r.button = &buttonObject.addComponent<ui::Button>();
        r.button->targetGraphic = r.image;
        r.spinner = &scene.element("Spinner", &buttonObject);
        r.spinner->setActive(false);
        return r;
    }

    // What the row's preview button does: the spinner shows unless the row's preview is playing.
    void press(const Row& r) {
        // Asked before the controller is called, since that call changes the answer. A press on a
        // playing row is a pause and has nothing to load.
        if (!SongTrailerController::isSongTrailerPlaying(*r.song)) r.spinner->setActive(true);
        previews->doDownloadFile(r.song, r.button, r.spinner);
    }
    // The wait looks at the one static flag, whichever row it belongs to, so it only means
    // something when nothing plays right after the press. A timeout fails the test, but the caller
    // goes on.
    void pressAndWaitToPlay(const Row& r) {
        press(r);
        scene.runUntil([&] { return SongTrailerController::isPlaying; });
    }
    // Asks the sound source itself, while SongTrailerController::isPlaying is the controller's own
    // account; tests check both so that the two cannot drift apart.
    bool playing() const { return previews->audioSource->isPlaying(); }
    // Reads the song from the store rather than from the row, to see what was really saved.
    catalog::SongInfoRef stored(const Row& r) const {
        return catalog::DatabaseHelper::getInstance().getSongAt(r.song->songId);
    }
    // Song 7, for example, is kept as "7_trailer", without an extension.
    std::filesystem::path keptFile(const Row& r) const { return data / (std::to_string(r.song->songId) + "_trailer"); }
    // The files in the data folder that belong to the row's preview: its kept file and anything on
    // the way there.
    std::vector<std::string> previewFiles(const Row& r) const {
        std::vector<std::string> names;
        const std::string kept = keptFile(r).filename().string();
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            // Matches anywhere in the name, so a temporary name built around the final one is
            // found too.
            if (name.find(kept) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    TempDir dir;
    std::filesystem::path data;
    std::string mp3;
    // How "/first" answers from now on; the server's threads read it while the test goes on.
    void answerFirst(std::function<void(HttpConnection&)> answer) {
        std::lock_guard lock(firstMutex);
        first = std::move(answer);
    }

    std::mutex firstMutex;
    // The tone is read when a request arrives, by which time the constructor has encoded it.
    std::function<void(HttpConnection&)> first = [this](HttpConnection& c) { c.send(httpResponse(200, mp3)); };
    std::atomic<int> firstRequests = 0;
    std::atomic<int> secondRequests = 0;
    // Goes before the answers its handlers use, and after the scene whose requests it serves.
    TestHttpServer server;
    MenuScene scene;
    SongTrailerController* previews = nullptr;
    Row firstRow;
    Row secondRow;
};

TEST_F(SongTrailerControllerTest, FirstPressDownloadsKeepsAndPlaysThePreview) {
    // The song's own player, which the preview must leave alone.
    audio::AudioSource& songPlayer = scene.engine.scene().createObject("Song").addComponent<audio::AudioSource>();
    songPlayer.setClip(std::make_shared<audio::Clip>("song", std::vector<float>(44100 * 2, 0.1f)));
    songPlayer.play();

    press(firstRow);
    // No frame has run since the press: the row already shows that it loads, and nothing plays
    // yet.
    EXPECT_TRUE(firstRow.spinner->activeSelf());
    EXPECT_FALSE(playing());
    ASSERT_TRUE(scene.runUntil([&] { return SongTrailerController::isPlaying; }));

    EXPECT_EQ(firstRequests, 1);
    ASSERT_TRUE(storage::exists(keptFile(firstRow)));
    // The file must hold exactly the bytes that were served.
    EXPECT_EQ(asText(storage::readWhole(keptFile(firstRow))), mp3);
    // The path has to reach both the store and the record the row holds, or one of them would ask
    // for the download again.
    EXPECT_EQ(stored(firstRow)->localUrlTrailer, keptFile(firstRow).string());
    EXPECT_EQ(firstRow.song->localUrlTrailer, keptFile(firstRow).string());
    EXPECT_TRUE(scene.engine.log().contains("SongTrailerController " + keptFile(firstRow).string()));
    EXPECT_FALSE(scene.engine.log().contains("MenuWrapper"));

    EXPECT_TRUE(playing());
    // Frames alone do not move the sound on, so 0 shows that playing began at the start.
    EXPECT_EQ(previews->audioSource->time(), 0);
    EXPECT_TRUE(ui::shows(*firstRow.image, pauseLook));
    EXPECT_FALSE(firstRow.spinner->activeSelf());
    EXPECT_TRUE(SongTrailerController::isSongTrailerPlaying(*firstRow.song));
    EXPECT_FALSE(SongTrailerController::isSongTrailerPlaying(*secondRow.song));
    // The preview has a source of its own, so the song's player keeps its clip and goes on
    // playing.
    EXPECT_NE(previews->audioSource, &songPlayer);
    EXPECT_TRUE(songPlayer.isPlaying());
    EXPECT_EQ(songPlayer.clip()->name(), "song");
}

TEST_F(SongTrailerControllerTest, SecondPressPausesAndThirdPlaysFromTheStartWithoutANewDownload) {
    pressAndWaitToPlay(firstRow);
    // Moves the preview away from 0, so that the later check for 0 proves a restart and not a
    // resume.
    scene.renderAudio(0.5f);
    ASSERT_GT(previews->audioSource->time(), 0.4f);

    press(firstRow);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(SongTrailerController::isPlaying);
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    EXPECT_FALSE(firstRow.spinner->activeSelf());
    // A pause keeps both the address and the song, whereas a tab switch clears them.
    EXPECT_EQ(SongTrailerController::currentUrlTrailer, firstRow.song->urlTrailer);
    EXPECT_EQ(previews->savedSongInfo, firstRow.song);
    scene.frames(10);
    EXPECT_FALSE(playing()) << "a paused preview stays paused";

    press(firstRow);
    EXPECT_TRUE(firstRow.spinner->activeSelf());
    ASSERT_TRUE(scene.runUntil([&] { return SongTrailerController::isPlaying; }));
    EXPECT_TRUE(playing());
    EXPECT_EQ(previews->audioSource->time(), 0);
    EXPECT_TRUE(ui::shows(*firstRow.image, pauseLook));
    EXPECT_FALSE(firstRow.spinner->activeSelf());
    // Still the one request of the first press: the third press played the kept file.
    EXPECT_EQ(firstRequests, 1);
}

TEST_F(SongTrailerControllerTest, APreviewThatPlaysToItsEndShowsPlayAndTheNextPressStartsItAgain) {
    pressAndWaitToPlay(firstRow);
    // Half a second more than the preview lasts, so the source runs out; the two frames let the
    // controller notice.
    scene.renderAudio(2.5f);
    scene.frames(2);
    EXPECT_FALSE(playing());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    EXPECT_FALSE(SongTrailerController::isSongTrailerPlaying(*firstRow.song))
        << "a row bound now would show a pause look on a preview that has ended";

    press(firstRow);
    EXPECT_TRUE(firstRow.spinner->activeSelf()) << "the press was taken for a pause";
    ASSERT_TRUE(scene.runUntil([&] { return SongTrailerController::isPlaying; }));
    EXPECT_TRUE(playing());
    EXPECT_EQ(previews->audioSource->time(), 0);
    EXPECT_TRUE(ui::shows(*firstRow.image, pauseLook));
    // Playing again after the end uses the kept file as well.
    EXPECT_EQ(firstRequests, 1);
}

TEST_F(SongTrailerControllerTest, PressOnAnotherRowMovesThePreviewToIt) {
    pressAndWaitToPlay(firstRow);

    press(secondRow);
    // Checked without a frame in between: the press itself silences the first row, before the
    // second has loaded.
    EXPECT_FALSE(playing());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    EXPECT_FALSE(firstRow.spinner->activeSelf());
    EXPECT_TRUE(secondRow.spinner->activeSelf());
    ASSERT_TRUE(scene.runUntil([&] { return SongTrailerController::isPlaying; }));

    EXPECT_TRUE(ui::shows(*secondRow.image, pauseLook));
    EXPECT_FALSE(secondRow.spinner->activeSelf());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    // The clip is named after the kept file, which tells whose preview is in the source.
    EXPECT_EQ(previews->audioSource->clip()->name(), std::to_string(secondRow.song->songId) + "_trailer");
    EXPECT_TRUE(SongTrailerController::isSongTrailerPlaying(*secondRow.song));
    EXPECT_FALSE(SongTrailerController::isSongTrailerPlaying(*firstRow.song));
    EXPECT_EQ(secondRequests, 1);
}

TEST_F(SongTrailerControllerTest, PressOnAnotherRowWhileOneLoadsDropsTheFirstLoad) {
    // Held until the test releases it, so that this answer can arrive only after the second row
    // plays.
    answerFirst([](HttpConnection& c) {
        if (c.waitForRelease()) c.send(httpResponse(200, "late"));
    });
    press(firstRow);
    // Gives the first load a chance to get under way before the other row is pressed.
    scene.frames(2);
    pressAndWaitToPlay(secondRow);
    EXPECT_FALSE(firstRow.spinner->activeSelf());
    server.release();
    // Real time for the late answer to come in, so that a load not dropped would show itself.
    scene.runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(previews->audioSource->clip()->name(), std::to_string(secondRow.song->songId) + "_trailer");
    // A dropped load must not be recorded either.
    EXPECT_TRUE(stored(firstRow)->localUrlTrailer.empty());
}

TEST_F(SongTrailerControllerTest, TabSwitchStopsAndForgetsThePreview) {
    pressAndWaitToPlay(firstRow);

    previews->stopPlayingTrailer();
    EXPECT_FALSE(playing());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    // The song is forgotten along with its address; Reset() clears only the address.
    EXPECT_EQ(previews->savedSongInfo, nullptr);
    EXPECT_FALSE(SongTrailerController::currentUrlTrailer.has_value());
    EXPECT_FALSE(SongTrailerController::isSongTrailerPlaying(*firstRow.song));
}

// A preview still on its way when the player leaves the tab or starts a song must not start playing
// later, nor leave its spinner turning.
TEST_F(SongTrailerControllerTest, TabSwitchOrSongStartWhileLoadingEndsTheLoad) {
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"tab switch", [this] { previews->stopPlayingTrailer(); }},
        {"song start", [this] { previews->Reset(); }},
    };
    // Counts requests that have reached the server, so that each stop comes while a load is truly
    // on its way.
    std::atomic<int> asked = 0;
    std::atomic<int> answered = 0;
    answerFirst([this, &asked, &answered](HttpConnection& c) {
        ++asked;
        if (!c.waitForRelease()) return;
        c.send(httpResponse(200, mp3));
        ++answered;
    });
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        // Both counters are equal here. The first round starts from 0 and waits for each to reach
        // 1, the second starts from 1 and waits for 2.
        const int before = answered;
        press(firstRow);
        ASSERT_TRUE(scene.runUntil([&] { return asked > before; }));
        stop();
        // The stop itself turns the spinner off, with the answer still held back.
        EXPECT_FALSE(firstRow.spinner->activeSelf());
        server.release();
        ASSERT_TRUE(scene.runUntil([&] { return answered > before; }));
        // The answer has been sent by now; these frames give the client time to deliver it to a
        // load that should have ended.
        scene.runFor(std::chrono::milliseconds(300));
        EXPECT_FALSE(playing());
        EXPECT_FALSE(SongTrailerController::isPlaying);
        EXPECT_FALSE(firstRow.spinner->activeSelf());
    }
}

TEST_F(SongTrailerControllerTest, SongStartResetsAPlayingPreview) {
    pressAndWaitToPlay(firstRow);

    previews->Reset();
    EXPECT_FALSE(playing());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    EXPECT_FALSE(SongTrailerController::isPlaying);
    EXPECT_FALSE(SongTrailerController::currentUrlTrailer.has_value());
    // Unlike stopPlayingTrailer(), a reset keeps the saved song.
    EXPECT_EQ(previews->savedSongInfo, firstRow.song);
}

TEST_F(SongTrailerControllerTest, AppPauseStopsThePreviewAndItsRowShowsPlay) {
    pressAndWaitToPlay(firstRow);

    scene.frame({engine::InputEvent::pause()});
    EXPECT_FALSE(playing());
    EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
    EXPECT_FALSE(SongTrailerController::isSongTrailerPlaying(*firstRow.song))
        << "a row bound now would show a pause look on a silent preview";

    // Coming back to the app does not restart the preview; it takes a press, which then plays the
    // kept file.
    scene.frame({engine::InputEvent::resume()});
    EXPECT_FALSE(playing());
    press(firstRow);
    EXPECT_TRUE(firstRow.spinner->activeSelf());
    ASSERT_TRUE(scene.runUntil([&] { return SongTrailerController::isPlaying; }));
    EXPECT_EQ(firstRequests, 1);
}

// Answers that are not a whole preview: each leaves the row idle and nothing on disk, and the next
// press downloads again. Half an MP3 decodes and plays, so only its frames tell that it was cut.
TEST_F(SongTrailerControllerTest, FailedDownloadKeepsNothingAndTheNextPressTriesAgain) {
    const std::string half = mp3.substr(0, mp3.size() / 2);
    // The cut-off body promises 100000 bytes and sends three. The fifth answer promises the full
    // length and sends half, so the count gives it away. The last has no length, so the closing
    // connection is its only end and HTTP has nothing to show that half is lacking.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"server error", httpResponse(500, "")},
        {"missing", httpResponse(404, "not here")},
        {"an error page", httpResponse(200, "<html>Service unavailable</html>")},
        {"a cut-off body", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\nID3"},
        {"half the preview, its length told",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(mp3.size()) + "\r\nConnection: close\r\n\r\n" + half},
        {"half the preview, no length told", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + half},
    };
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        // Captured by copy, since the server keeps the handler beyond this step of the loop.
        answerFirst([answer](HttpConnection& c) { c.send(answer); });
        const int before = firstRequests;
        press(firstRow);
        // Playing never begins here, so the spinner going off is the sign that the attempt is
        // over.
        ASSERT_TRUE(scene.runUntil([&] { return !firstRow.spinner->activeSelf(); }));
        // One request for each press: a failure is not retried by itself, nor does it keep the
        // next press from asking.
        EXPECT_EQ(firstRequests, before + 1);
        EXPECT_FALSE(playing());
        EXPECT_FALSE(SongTrailerController::isPlaying);
        EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
        // Covers temporary names as well as the final one.
        EXPECT_TRUE(previewFiles(firstRow).empty()) << ::testing::PrintToString(previewFiles(firstRow));
        EXPECT_TRUE(stored(firstRow)->localUrlTrailer.empty());
        EXPECT_TRUE(firstRow.song->localUrlTrailer.empty());
    }

    // After six failures in a row, the same row must still download, play and record its preview.
    answerFirst([this](HttpConnection& c) { c.send(httpResponse(200, mp3)); });
    pressAndWaitToPlay(firstRow);
    EXPECT_TRUE(playing());
    EXPECT_EQ(stored(firstRow)->localUrlTrailer, keptFile(firstRow).string());
}

// Kept files that are no whole preview, half of one from a version that kept cut-off downloads among
// them: each is removed with its record, and the next press downloads the preview again.
TEST_F(SongTrailerControllerTest, KeptPreviewThatDoesNotPlayIsRemovedAndDownloadedAgain) {
    const std::vector<std::pair<std::string, std::string>> keptContents = {
        {"not a sound", "not a sound"},
        {"half the preview", mp3.substr(0, mp3.size() / 2)},
    };
    for (const auto& [what, content] : keptContents) {
        SCOPED_TRACE(what);
        storage::writeWhole(keptFile(firstRow), toBytes(content));
        // Set on the row and in the store, the state a finished download leaves behind.
        firstRow.song->localUrlTrailer = keptFile(firstRow).string();
        catalog::DatabaseHelper::getInstance().updateSongInfo(*firstRow.song);
        const int before = firstRequests;

        press(firstRow);
        ASSERT_TRUE(scene.runUntil([&] { return !firstRow.spinner->activeSelf(); }));
        // The press that finds the bad file only clears it away; downloading is left to the next
        // press.
        EXPECT_EQ(firstRequests, before);
        EXPECT_FALSE(playing());
        EXPECT_FALSE(SongTrailerController::isPlaying);
        EXPECT_TRUE(ui::shows(*firstRow.image, playLook));
        EXPECT_FALSE(storage::exists(keptFile(firstRow)));
        EXPECT_TRUE(stored(firstRow)->localUrlTrailer.empty());

        pressAndWaitToPlay(firstRow);
        // In the first round the count goes from 0 to 1, in the second from 1 to 2.
        EXPECT_EQ(firstRequests, before + 1);
        EXPECT_TRUE(playing());
        EXPECT_EQ(asText(storage::readWhole(keptFile(firstRow))), mp3);
        // Pauses the preview, so that the next round starts with nothing playing and its first
        // press is not taken for a pause.
        press(firstRow);
    }
}

TEST_F(SongTrailerControllerTest, RecordWhoseFileHasGoneDownloadsAgain) {
    // Points the row at a file that was never written, so the path alone must not pass for a kept
    // preview.
    firstRow.song->localUrlTrailer = (data / "gone_trailer").string();
    pressAndWaitToPlay(firstRow);
    EXPECT_EQ(firstRequests, 1);
    // The fresh download replaces the dead path with that of the new file.
    EXPECT_EQ(stored(firstRow)->localUrlTrailer, keptFile(firstRow).string());
}

}  // namespace
}  // namespace keyfall::menu::testing
