// What the menu fetches from the content server: a song's archive that fails to come, and the
// preview of a locked song that plays in its row until the player leaves the list.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/database_helper.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/menu_scene/menu_world.h"
#include "tests/net/test_http_server.h"

namespace keyfall::testing {
namespace {

// The first song of the list whose record passes `test`.
int firstSong(MenuWorld& world, const std::function<bool(const catalog::SongInfo&)>& test) {
    // The index found here also serves as the row number that press and row take.
    const auto& songs = *world.screen().canvas->songs;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (test(*songs[i])) return static_cast<int>(i);
    }
    // Throwing ends the test at once with a reason, where a made-up index would go on to address a
    // wrong row.
    throw std::logic_error("no such song in the catalog");
}

// The path of an address on the server.
std::string pathOf(const std::string& url, const TestHttpServer& server) { return url.substr(server.url("").size()); }

class MenuDownloads : public ::testing::Test {
protected:
    // setup() runs while the fixture is still being built and reads the server's address, so
    // server has to be declared before world. Swapping the two members would use a server that
    // does not exist yet.
    MenuDownloads() : world(setup()) {}
    MenuSetup setup() {
        MenuSetup s;
        s.contentBaseUrl = server.url("/");
        return s;
    }
    void SetUp() override { world.open(); }
    TestHttpServer server;
    MenuWorld world;
};

TEST_F(MenuDownloads, AnArchiveThatDoesNotComeShowsTheFailureWithoutAPercentage) {
    // The song must be unlocked, so that play is allowed, and still need its archive, so that
    // pressing play starts a download. The test sets no route for that archive on the server.
    const int index = firstSong(world, [](const catalog::SongInfo& s) { return s.isUnlock && s.isNeedDownload; });
    world.press(index, "play");
    menu::MenuWrapper& launcher = world.launcher();
    // The launcher's button appears once the download has given up, which makes it the sign to
    // wait for.
    world.runUntil([&] { return launcher.button->activeSelf(); }, 15);
    EXPECT_EQ(launcher.status->text, "Download failed.");
    EXPECT_FALSE(launcher.percentText->object().activeInHierarchy()) << "no stale percentage";
    // The failed download must not go on to create the game.
    EXPECT_EQ(launcher.instantiedTemplateMultiplayer, nullptr);
    // Cancelling has to close the loading view and leave the player on the song list.
    world.click(*launcher.circleLoading->find("CancelButton"));
    world.frames(2);
    EXPECT_FALSE(launcher.circleLoading->activeSelf());
    EXPECT_TRUE(world.screen().canvas->object().activeInHierarchy());
}

// How the player leaves the song list while a preview plays.
struct LeavingCase {
    const char* name;
    // Called while the preview plays. It has to return with the player's move done, because the
    // test checks for silence straight afterwards.
    std::function<void(MenuWorld&)> leave;
};

// MenuDownloads is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class PreviewLeaving : public MenuDownloads, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(PreviewLeaving, APreviewPlaysInItsRowUntilThePlayerLeavesTheList) {
    // A locked song with a score to reach offers a preview in its row.
    const int index = firstSong(world, [](const catalog::SongInfo& s) { return !s.isUnlock && s.scoreUnlock > 0; });
    const catalog::SongInfoRef song = (*world.screen().canvas->songs)[static_cast<std::size_t>(index)];
    // Longer than the test runs: only leaving the list stops it.
    const std::vector<float> tone = audio::testing::sine(440, 10, 44100, 2, 0.1f);
    const Bytes mp3 = audio::testing::encodeMp3(tone, 44100, 2);
    // The trailer's address is a full one, while the route takes a path, so pathOf drops as many
    // characters as the server's bare address has. The server's address followed by /a/b.mp3
    // becomes /a/b.mp3.
    server.route(pathOf(song->urlTrailer, server), [&mp3](HttpConnection& connection) {
        connection.send(httpResponse(200, std::string(mp3.begin(), mp3.end())));
    });
    world.press(index, "preview");
    menu::SongCell& row = world.row(index);
    ui::Image& picture = *ui::pictureOf(*row.trailerButtonCpn);
    // The fetch takes a while, so the test waits for the row to swap its picture to pause before
    // it looks at the audio source.
    world.runUntil([&] { return ui::shows(picture, row.pause); }, 10);
    menu::SongTrailerController& preview = *world.screen().preview;
    EXPECT_TRUE(preview.object().getComponent<audio::AudioSource>()->isPlaying());
    // The record is read back from the database by song id, to show that the place of the fetched
    // file was stored there and not just used for playing.
    EXPECT_FALSE(catalog::DatabaseHelper::getInstance().getSongAt(song->songId)->localUrlTrailer.empty());
    GetParam().leave(world);
    EXPECT_FALSE(preview.object().getComponent<audio::AudioSource>()->isPlaying());
    // The list is brought back into view to check that the row offers play again and does not
    // still show a preview as running.
    world.tab("home");
    EXPECT_TRUE(ui::shows(*ui::pictureOf(*world.row(index).trailerButtonCpn), row.play));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, PreviewLeaving,
    ::testing::Values(LeavingCase{"MusicTab", [](MenuWorld& world) { world.tab("music"); }},
                      LeavingCase{"SettingsTab", [](MenuWorld& world) { world.tab("settings"); }},
                      LeavingCase{"RewardedVideo",
                                  [](MenuWorld& world) {
                                      // This case changes no tab: asking for the video is what
                                      // stops the preview. The wait lets the loading dialog close
                                      // before the checks go on.
                                      menu::MenuWrapper& launcher = world.launcher();
                                      launcher.requestPointByViewingVideoAds();
                                      world.runUntil([&] { return !launcher.dialogLoadingVideoAds->activeSelf(); }, 5);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::testing
