/*
 * Drives a song from the menu's launcher through download, loading and play and back to the menu,
 * against a loopback server and a wall clock the tests move by hand. Game time passes by frames,
 * stalls are measured on the wall clock, and the transfer runs in real time on another thread, so
 * tests wait for a state rather than count frames. The later tests go on from the open field to
 * the result screen and check what leaving, replaying and sharing do to the menu, the analytics
 * file and the clipboard.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "app/scenes/scene_widgets.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/archive_crypto/encryption.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/storage/files.h"
#include "services/toast_overlay.h"
#include "tests/gameplay/play_field/play_field_world.h"
#include "tests/net/test_http_server.h"

namespace keyfall::testing {
namespace {

using ::testing::ElementsAre;

const std::vector<double> notes = {1, 1.5, 2, 2.5};

// The launcher holds the field's instance from its opening until detach, so this is the sign that
// a launch has finished, and it must be false again before a second launch can be waited for.
bool fieldIsOpen(PlayFieldWorld& world) { return world.launcher().instantiedTemplateMultiplayer != nullptr; }

// Where a download ends up: a file named after the song's id. The archive being served lies
// elsewhere in the world's folder, so a file here can only come from a download.
std::filesystem::path keptArchive(PlayFieldWorld& world) {
    return world.folder() / "data" / std::to_string(world.record()->songId);
}

// Read back from the database rather than from the record in memory, to see what was really
// stored.
std::string storedPath(PlayFieldWorld& world) {
    return catalog::DatabaseHelper::getInstance().getSongAt(world.record()->songId)->pathSoundTrack;
}

// The events of the analytics file, in order.
std::vector<std::string> analyticsEvents(PlayFieldWorld& world) {
    std::vector<std::string> events;
    const std::filesystem::path file = world.folder() / "data/analytics.jsonl";
    // Without a file nothing has been reported yet, which is an empty list and not an error.
    if (!storage::exists(file)) return events;
    const Bytes bytes = storage::readWhole(file);
    std::string line;
    for (std::uint8_t byte : bytes) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
            continue;
        }
        // An event counts once its newline is there; a last line without one is left out.
        events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        line.clear();
    }
    return events;
}

// A world whose song is downloaded from a loopback server; `serve` answers every request for it.
class SongLaunch : public ::testing::Test {
public:
    SongLaunch() {
        // The key has to be set before the archive is encrypted, since loading decrypts with the
        // same configuration.
        gameplay::Encryption::configure("abcd1234", Bytes(13, 7));
        const Bytes bytes = storage::readWhole(world.encryptedArchive("served"));
        archive.assign(bytes.begin(), bytes.end());
        server.route("/song", [this](HttpConnection& connection) {
            // Requests are numbered from 1, so a handler can answer the first attempt differently
            // from the next.
            const int n = ++requests;
            serve(connection, n);
        });
        catalog::SongInfo& song = *world.record();
        song.isNeedDownload = true;
        song.assetName = "Test";
        song.urlSoundTrack = server.url("/song");
        world.frames(1);
    }

    // The chosen tab is kept in GameStats and not in the world, so it is put back for the next
    // test.
    ~SongLaunch() override { catalog::GameStats::showHome(); }

    // The archive in three parts, each after a release but the first; `left` is set once the client
    // hangs up instead.
    void serveInThirds(HttpConnection& connection) {
        // Whole division: 100 bytes go out as 33, 33 and 34, the last part taking the remainder.
        // fraction() divides the same way.
        const std::size_t third = archive.size() / 3;
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) +
                        "\r\nConnection: close\r\n\r\n");
        connection.send(std::string_view(archive).substr(0, third));
        if (!connection.waitForRelease()) return;
        connection.send(std::string_view(archive).substr(third, third));
        if (!connection.waitForRelease()) return;
        connection.send(std::string_view(archive).substr(2 * third));
    }
    void serveAThirdUntilTheClientLeaves(HttpConnection& connection) {
        // The header promises the whole archive, so the client goes on waiting after a third
        // instead of taking it for a complete file.
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(archive.size()) +
                        "\r\nConnection: close\r\n\r\n");
        connection.send(std::string_view(archive).substr(0, archive.size() / 3));
        left = connection.waitForClientToLeave();
    }
    void serveServerError(HttpConnection& connection) { connection.send(httpResponse(500, "")); }
    // The share received after so many parts, from the bytes really sent: for 100 bytes two parts
    // are 0.66, not two thirds. awaitProgress compares it for equality, so it must be worked out
    // from the same byte counts.
    float fraction(std::size_t parts) const {
        return static_cast<float>(parts * (archive.size() / 3)) / static_cast<float>(archive.size());
    }

protected:
    // Only begins the launch; the download, the load and the opening of the field happen in the
    // frames that follow.
    void launch() { world.launcher().startPlayScene(world.record()); }
    // Runs frames until `done`, giving the transfer thread real time between them: a busy machine may
    // take longer over a request than any number of frames at full speed.
    void waitFor(const std::function<bool()>& done, double wallSeconds) {
        // Twice the time given, on the real clock and not the world's: a limit of 5 gives up after
        // 10 s. The exception then fails the test instead of letting it hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(2 * wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("not reached in time");
            world.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Runs until the download has shown `parts` thirds received.
    void awaitProgress(std::size_t parts) {
        // Exact equality is meant: the server holds back the next part until released, so the
        // progress rests at this value.
        waitFor([&] { return world.launcher().savedProgress == fraction(parts); }, 5);
    }
    engine::Object& retryButton() { return *world.launcher().button; }
    // The wall clock moves on, and a frame sees it.
    void passWallTime(double seconds) {
        world.wallClock().advance(seconds);
        world.frames(1);
    }

    PlayFieldWorld world{{notes}};
    std::string archive;
    TestHttpServer server;
    // Both are written by the server's handler while the test thread polls them, hence atomic.
    std::atomic<int> requests{0};
    std::atomic<bool> left{false};
    // The default answer is the whole archive at once. A test that wants another sets it before
    // launch(), because the handler reads it from the server's side once a request arrives.
    std::function<void(HttpConnection&, int)> serve = [this](HttpConnection& connection, int) {
        connection.send(httpResponse(200, archive));
    };
};

TEST_F(SongLaunch, ABuiltInSongIsNeverDownloadedEvenWithoutAPath) {
    // The fixture marks the song for download; only the flag is cleared. The URL stays, so a
    // download made by mistake would reach the server and be counted.
    world.record()->isNeedDownload = false;
    launch();
    waitFor([&] { return fieldIsOpen(world); }, 5);

    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(storage::exists(keptArchive(world)));
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
}

TEST_F(SongLaunch, AKeptArchiveLoadsWithoutADownloadUntilItIsDeletedFromTheDevice) {
    launch();
    waitFor([&] { return fieldIsOpen(world); }, 5);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(storedPath(world), keptArchive(world).string());

    // Detaching closes the field, without which the next wait would be over before the launch had
    // done anything.
    world.launcher().detach();
    launch();
    waitFor([&] { return fieldIsOpen(world); }, 5);
    EXPECT_EQ(requests, 1) << "a kept archive was downloaded again";

    world.launcher().detach();
    // Only the file goes; the database still holds its path. The launcher therefore has to look
    // for the file itself and not rely on the stored path.
    std::filesystem::remove(keptArchive(world));
    launch();
    waitFor([&] { return fieldIsOpen(world); }, 5);
    EXPECT_EQ(requests, 2);
    // The archive is kept byte for byte as served, still encrypted.
    EXPECT_EQ(storage::readWhole(keptArchive(world)), storage::readWhole(world.folder() / "served"));
    EXPECT_EQ(world.song().events.size(), notes.size());
}

TEST(SongLoad, ShowsAChancePercentageUpToEightyThenAHundred) {
    // The progress of a load is for show: any whole number up to 80, then 100 half a second later.
    gameplay::Encryption::configure("abcd1234", Bytes(13, 7));
    const std::regex percent("([0-9]+)%");
    std::set<int> shown;
    // Each seed gets a world of its own, so the first percentage of each load is a fresh draw.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        PlayFieldWorld world({notes, 0, 1, 1, seed});
        catalog::SongInfo& song = *world.record();
        song.isNeedDownload = true;
        song.assetName = "Test";
        // A path to an existing archive makes a song that needs downloading count as already kept.
        // It lies outside the place downloads go to, so a file there would give a download away.
        song.pathSoundTrack = world.encryptedArchive("kept").string();
        world.frames(1);
        world.launcher().startPlayScene(world.record());
        world.frames(1);
        std::smatch match;
        const std::string first = world.launcher().percentText->text;
        ASSERT_TRUE(std::regex_match(first, match, percent)) << first;
        EXPECT_LE(std::stoi(match[1]), 80);
        shown.insert(std::stoi(match[1]));
        EXPECT_TRUE(world.launcher().circleLoading->activeSelf());

        world.seconds(0.5);
        EXPECT_EQ(world.launcher().percentText->text, "100%");
        world.runUntil([&] { return fieldIsOpen(world); }, 2);
        EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
        EXPECT_FALSE(storage::exists(keptArchive(world))) << "a kept archive was downloaded";
    }
    // Two different values among the five are enough to show that the number is drawn and not
    // fixed.
    EXPECT_GT(shown.size(), 1u) << "the same percentage for every seed";
}

TEST_F(SongLaunch, AStalledDownloadOffersARetryAfterTenSecondsAndGoesOnWhenDataComes) {
    serve = [this](HttpConnection& connection, int) { serveInThirds(connection); };
    launch();
    awaitProgress(1);
    EXPECT_EQ(world.launcher().percentText->text,
              std::to_string(static_cast<int>(std::nearbyint(fraction(1) * 100))) + "%");

    // Headless, frames outrun the transfer: a minute of game time on a still wall clock is no stall.
    world.seconds(60);
    EXPECT_FALSE(retryButton().activeSelf()) << "the retry came after game time alone";
    // The two steps stand on either side of the limit: 9.8 s after the last data, then 10.2 s.
    passWallTime(9.8);
    EXPECT_FALSE(retryButton().activeSelf()) << "the retry came before ten seconds of stall";
    passWallTime(0.4);
    EXPECT_TRUE(retryButton().activeSelf());
    // The retry is offered beside the download, which has not been given up: the display and its
    // words stay as they were.
    EXPECT_TRUE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().status->text, "Downloading...");

    server.release();
    awaitProgress(2);
    EXPECT_FALSE(retryButton().activeSelf()) << "the retry stayed after the download went on";

    server.release();
    waitFor([&] { return fieldIsOpen(world); }, 5);
    // The same request went on to its end, so offering the retry did not start a second transfer.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(storage::readWhole(keptArchive(world)), storage::readWhole(world.folder() / "served"));
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().CircleProgress->fillAmount, 0);
}

TEST_F(SongLaunch, ADownloadThatFinishesAfterAPauseOffersNoRetryLater) {
    serve = [this](HttpConnection& connection, int) { serveInThirds(connection); };
    launch();
    awaitProgress(1);
    server.release();
    awaitProgress(2);
    const double pausedAt = world.wallClock().now();
    // Two frames let the stall watch begin on this pause before the last part arrives; it is this
    // watch that must not outlive the download.
    world.frames(2);
    server.release();
    waitFor([&] { return fieldIsOpen(world); }, 5);

    // The player is back at the menu and starts the song again before ten seconds have passed since
    // the last pause of the download; the load takes a second, the wall clock keeping pace with it.
    world.wallClock().advance(9.6);
    world.launcher().detach();
    launch();
    waitFor(
        [&] {
            // A frame's worth of wall time per frame. Starting from 9.6 s, the ten-second mark
            // falls about 24 frames into the load, while the display is up.
            world.wallClock().advance(1.0 / 60);
            EXPECT_FALSE(world.launcher().circleLoading->activeSelf() && retryButton().activeSelf())
                << "a retry showed on a load, at " << world.wallClock().now() - pausedAt << " s";
            return fieldIsOpen(world);
        },
        3);
    // Guards the check above: had the field opened before the mark was passed, no late retry could
    // have shown and the test would prove nothing.
    EXPECT_GT(world.wallClock().now() - pausedAt, 10.2);
    // The second launch used the kept archive, so what was watched was a load and not another
    // download.
    EXPECT_EQ(requests, 1);
}

// Leaving a download: back stops it at its next frame, the cancel button at once and hides the display.
struct Leaving {
    const char* name;
    void (*leave)(menu::MenuWrapper&);
    // Where this is false the test makes no claim about the display.
    bool hidesDisplay;
};
// googletest finds this by the type's namespace and prints the name where it would otherwise dump
// the struct's bytes.
void PrintTo(const Leaving& l, std::ostream* out) { *out << l.name; }

class LeavingADownload : public SongLaunch, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingADownload, StopsItAndKeepsNothing) {
    serve = [this](HttpConnection& connection, int) { serveAThirdUntilTheClientLeaves(connection); };
    launch();
    awaitProgress(1);
    GetParam().leave(world.launcher());
    // The server notices the hang-up on its own thread, so this proves the connection was closed
    // and not merely ignored. The frames run meanwhile also let the launcher act on the back flag.
    waitFor([&] { return left.load(); }, 5);
    // Past the time a stall would offer a retry.
    passWallTime(11);

    EXPECT_FALSE(fieldIsOpen(world));
    EXPECT_FALSE(retryButton().activeSelf()) << "a retry for a download the player left";
    EXPECT_FALSE(storage::exists(keptArchive(world)));
    // Neither the database nor the record in memory may point to an archive that was never
    // completed.
    EXPECT_EQ(storedPath(world), "");
    EXPECT_EQ(world.record()->pathSoundTrack, "");
    if (GetParam().hidesDisplay) {
        EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingADownload,
                         ::testing::Values(Leaving{"Back", [](menu::MenuWrapper& m) { m.setFlagBackButtonPressed(); },
                                                   false},
                                           Leaving{"Cancel", [](menu::MenuWrapper& m) { m.stopDownloading(); }, true}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return info.param.name; });

TEST_F(SongLaunch, BackDuringALoadOpensNoFieldAndTheNextLaunchDoes) {
    world.record()->isNeedDownload = false;
    launch();
    // Ten frames are a sixth of a second, well within the load, whose percentage alone takes half
    // a second to reach 100.
    world.frames(10);
    world.launcher().setFlagBackButtonPressed();
    world.seconds(2);

    EXPECT_FALSE(fieldIsOpen(world));
    // The launch that was stopped has used up the flag; left set, it would stop the next launch as
    // well.
    EXPECT_FALSE(world.launcher().isBackButtonPressed);
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());

    launch();
    waitFor([&] { return fieldIsOpen(world); }, 5);
}

// The retry button after a failed or stalled download starts the launch again, drops a stalled
// transfer and opens the field.
struct FirstAttempt {
    const char* name;
    // A member of the fixture rather than a lambda, so that the answer can use the archive and
    // `left` of the running test.
    void (SongLaunch::*serve)(HttpConnection&);
    const char* status;
    bool stalled;
};
void PrintTo(const FirstAttempt& a, std::ostream* out) { *out << a.name; }

class Retrying : public SongLaunch, public ::testing::WithParamInterface<FirstAttempt> {};

TEST_P(Retrying, DownloadsAgainAndOpensTheField) {
    serve = [this](HttpConnection& connection, int n) {
        if (n == 1)
            (this->*GetParam().serve)(connection);
        else
            connection.send(httpResponse(200, archive));
    };
    launch();
    if (GetParam().stalled) {
        // The stall watch starts in the frame after the progress stopped.
        awaitProgress(1);
        world.frames(1);
        // A stall needs more than ten seconds of wall time before the button shows; a server error
        // brings it up without any.
        passWallTime(10.5);
    }
    waitFor([&] { return retryButton().activeSelf(); }, 5);
    EXPECT_EQ(world.launcher().status->text, GetParam().status);
    EXPECT_FALSE(fieldIsOpen(world));

    world.click(retryButton());
    // Waiting for the button to go means the click has been handled, so the words gathered next
    // belong to the second attempt.
    waitFor([&] { return !retryButton().activeSelf(); }, 1);
    std::set<std::string> statuses;
    waitFor(
        [&] {
            // A set keeps each wording once, so "Download failed." left standing for a single
            // frame of the new attempt would be a second element and fail the check below.
            if (world.launcher().circleLoading->activeSelf()) statuses.insert(world.launcher().status->text);
            return fieldIsOpen(world);
        },
        5);
    EXPECT_THAT(statuses, ElementsAre("Downloading...")) << "the retry went on under the first attempt's words";
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(storage::readWhole(keptArchive(world)), storage::readWhole(world.folder() / "served"));
    EXPECT_EQ(storedPath(world), keptArchive(world).string());
    EXPECT_FALSE(retryButton().activeSelf());
    // The stalled transfer must be hung up as well, or it would stay open beside the new one.
    if (GetParam().stalled) waitFor([&] { return left.load(); }, 5);
}

INSTANTIATE_TEST_SUITE_P(
    After, Retrying,
    ::testing::Values(FirstAttempt{"ServerError", &SongLaunch::serveServerError, "Download failed.", false},
                      FirstAttempt{"Stall", &SongLaunch::serveAThirdUntilTheClientLeaves, "Downloading...", true}),
    [](const ::testing::TestParamInfo<FirstAttempt>& info) { return info.param.name; });

struct Percentage {
    float fraction;
    const char* text;
};

TEST(ProgressPercentage, IsTheNearestWholeNumberWithHalvesToEven) {
    PlayFieldWorld world({notes});
    world.frames(1);
    // Eighths are exact in a float, so they give true halves: 12.5 goes to 12 and 37.5 to 38, 62.5
    // to 62 and 87.5 to 88. Rounding halves up would fail on the first and third.
    const Percentage cases[] = {{0, "0%"},       {0.004f, "0%"},  {0.125f, "12%"},  {0.375f, "38%"}, {0.5f, "50%"},
                                {0.625f, "62%"}, {0.875f, "88%"}, {0.996f, "100%"}, {1, "100%"}};
    menu::MenuWrapper& launcher = world.launcher();
    for (const Percentage& c : cases) {
        launcher.showPercentDownloading(c.fraction);
        EXPECT_EQ(launcher.percentText->text, c.text) << c.fraction;
        // The ring takes the fraction itself, not the rounded percentage.
        EXPECT_EQ(launcher.CircleProgress->fillAmount, c.fraction);
    }
}

// Leaving the result screen for home presses the footer icon of the tab the run was started from.
struct Tab {
    const char* name;
    void (*show)();
    int pressed;  // 0 home, 1 music, 2 settings
};
void PrintTo(const Tab& t, std::ostream* out) { *out << t.name; }

class ClosingTheField : public ::testing::TestWithParam<Tab> {
protected:
    ~ClosingTheField() override { catalog::GameStats::showHome(); }
};

// Both clips make the same movement, since the tests only ask which one is current.
engine::Animator& footerIcon(engine::Object& parent, const char* name) {
    auto clip = [](const char* clipName) {
        return engine::AnimationClip{
            clipName, 0.2f, {{"", engine::AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.2f, {1.1f, 1.1f, 1}}}}}};
    };
    return app::widgets::child(parent, name)
        .addComponent<engine::Animator>(std::vector<engine::AnimationClip>{clip("Normal"), clip("Pressed")});
}

// The result screen must already be open. A missing control throws with its name, which reads
// better in a failure than a null pointer followed later.
engine::Object& resultControl(PlayFieldWorld& world, const char* name) {
    engine::Object* control = world.offer().obj->find(std::string("Panel/Column/") + name);
    if (control == nullptr) throw std::logic_error(std::string("the result screen has no ") + name);
    return *control;
}

TEST_P(ClosingTheField, RestoresTheMenuOnTheTabOfTheRun) {
    PlayFieldWorld world({notes});
    menu::MenuWrapper& launcher = world.launcher();
    engine::Object& root = launcher.object();
    engine::Animator* icons[] = {&footerIcon(root, "Home"), &footerIcon(root, "Music"), &footerIcon(root, "Settings")};
    launcher.toggleHome = icons[0];
    launcher.toggleMusic = icons[1];
    launcher.toggleSetting = icons[2];
    launcher.textNotes = &app::widgets::child(root, "Notes").addComponent<ui::Text>();
    launcher.textDiamonds = &app::widgets::child(root, "Diamonds").addComponent<ui::Text>();
    int detached = 0;
    // Counted rather than flagged, so that a second detach for one click would show.
    launcher.onDetached = [&] { ++detached; };
    // The tab is chosen before the field opens, as a player would, and has to survive the run.
    GetParam().show();

    world.open();
    EXPECT_FALSE(launcher.menuContent->activeSelf());
    for (engine::Animator* icon : icons) EXPECT_EQ(icon->currentClip(), "Normal");
    // The run is never played: its score is set by hand and the result screen opened directly.
    world.record()->currentScore = 40;
    world.offer().starGameOverState();
    world.frames(1);
    world.click(resultControl(world, "HomeButton"));
    world.runUntil([&] { return detached > 0; }, 1);
    world.frames(1);

    EXPECT_EQ(detached, 1);
    EXPECT_EQ(launcher.instantiedTemplateMultiplayer, nullptr);
    EXPECT_EQ(world.engine().scene().findComponent<gameplay::RectangleControl>(), nullptr);
    EXPECT_EQ(world.song().audioCom->clip(), nullptr);
    // The timeline stays loaded until the next song, but the decoded audio is gone.
    EXPECT_EQ(world.song().GetSourceClip()->storedSamples(), nullptr);
    EXPECT_TRUE(world.engine().log().contains("Unload sound file"));
    EXPECT_TRUE(launcher.menuContent->activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icons[i]->currentClip(), i == GetParam().pressed ? "Pressed" : "Normal") << "icon " << i;
    }
    EXPECT_EQ(launcher.textNotes->text, std::to_string(catalog::GameStats::getTotalScore()));
    // Agreeing with the total is not enough, as both could be 0; the run's 40 points must have
    // arrived in it.
    EXPECT_EQ(launcher.textNotes->text, "40");
    EXPECT_EQ(launcher.textDiamonds->text, std::to_string(catalog::GameStats::getTotalDiamonds()));
    EXPECT_EQ(analyticsEvents(world).back(), "MenuScene");
}

INSTANTIATE_TEST_SUITE_P(Tabs, ClosingTheField,
                         ::testing::Values(Tab{"Home", catalog::GameStats::showHome, 0},
                                           Tab{"Music", catalog::GameStats::showMusic, 1},
                                           Tab{"Search", catalog::GameStats::showSearch, 1},
                                           Tab{"Settings", catalog::GameStats::showSettings, 2}),
                         [](const ::testing::TestParamInfo<Tab>& info) { return info.param.name; });

TEST(RunAnalytics, EachScreenOfARunIsReportedOnce) {
    PlayFieldWorld world({notes});
    world.frames(1);
    // The whole list is compared at each step, so an event reported twice or out of order fails at
    // the screen that caused it.
    EXPECT_THAT(analyticsEvents(world), ElementsAre("MenuScene"));

    world.open();
    EXPECT_THAT(analyticsEvents(world), ElementsAre("MenuScene", "PlayScene"));

    world.offer().starGameOverState();
    world.seconds(0.5);
    EXPECT_THAT(analyticsEvents(world), ElementsAre("MenuScene", "PlayScene", "GameOverScene"));

    // A replay goes from the results straight to a new run, with no menu event in between.
    world.click(resultControl(world, "ReplayButton"));
    world.seconds(0.5);
    EXPECT_THAT(analyticsEvents(world), ElementsAre("MenuScene", "PlayScene", "GameOverScene", "PlayScene"));

    world.offer().starGameOverState();
    world.seconds(0.5);
    world.click(resultControl(world, "HomeButton"));
    world.seconds(0.5);
    EXPECT_THAT(analyticsEvents(world),
                ElementsAre("MenuScene", "PlayScene", "GameOverScene", "PlayScene", "GameOverScene", "MenuScene"));
}

TEST(RunShare, PutsTheStoreLinkOnTheClipboardWithAToast) {
    PlayFieldWorld world({notes});
    world.open();
    world.offer().starGameOverState();
    world.frames(1);
    world.click(resultControl(world, "ShareButton"));
    world.seconds(0.2);

    // Exactly one text: a click that copied twice would fail here.
    EXPECT_THAT(world.clipboard().texts, ElementsAre("https://store.example/details?id=com.example.keyfall"));
    auto* toast = world.engine().scene().findComponent<services::ToastOverlay>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), "Copied to the clipboard");
    EXPECT_TRUE(world.offer().obj != nullptr) << "sharing left the result screen";
}

}  // namespace
}  // namespace keyfall::testing
