// The menu's rewarded videos: a video that comes pays its reward, one that never comes ends in the
// error content after eight checks and a new request.

#include <gtest/gtest.h>

#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;

TEST(MenuVideos, AWatchedVideoPaysSixDiamondsOrSixHundredPoints) {
    MenuWorld world;
    world.open();
    world.tab("settings");
    const std::int64_t diamonds = GameStats::getTotalDiamonds();
    const std::int64_t score = GameStats::getTotalScore();
    world.click(world.screen().settingButtons.at("videoDiamonds")->object());
    // The wait asks for exactly six more. A wrong amount never meets the condition, so it ends in
    // runUntil's exception after 30 seconds of game time.
    world.runUntil([&] { return GameStats::getTotalDiamonds() == diamonds + 6; }, 30);
    EXPECT_EQ(world.shownDiamonds(), std::to_string(diamonds + 6));
    // The reward may arrive before the loading dialog has closed, so the dialog gets another
    // second.
    world.seconds(1);
    EXPECT_FALSE(world.dialogOpen("videoLoading"));
    world.click(world.screen().settingButtons.at("videoPoints")->object());
    world.runUntil([&] { return GameStats::getTotalScore() == score + 600; }, 30);
    EXPECT_EQ(world.shownScore(), std::to_string(score + 600));
    // The points video must leave the diamonds earned by the first one unchanged.
    EXPECT_EQ(GameStats::getTotalDiamonds(), diamonds + 6);
}

TEST(MenuVideos, AVideoThatNeverComesShowsTheErrorAfterEightChecks) {
    MenuSetup setup;
    // With a fill rate of 0 the ad network fills no request, so each check comes up empty.
    setup.rewardedVideoFillRate = 0;
    MenuWorld world(setup);
    world.open();
    world.tab("settings");
    const std::int64_t diamonds = GameStats::getTotalDiamonds();
    menu::MenuWrapper& launcher = world.launcher();
    world.click(world.screen().settingButtons.at("videoDiamonds")->object());
    EXPECT_TRUE(launcher.dialogLoadingVideoAds->activeSelf());
    EXPECT_TRUE(launcher.circleErrorLoading->activeSelf());
    // The error must still be hidden after 7.5 seconds and visible after 8.5, which places the
    // eighth check between them, at about one check a second.
    world.seconds(7.5);
    EXPECT_FALSE(launcher.dialogErrorContent->activeSelf()) << "still checking after 7.5 s";
    world.seconds(1);
    EXPECT_TRUE(launcher.dialogErrorContent->activeSelf());
    EXPECT_FALSE(launcher.circleErrorLoading->activeSelf());
    // A video that was never shown pays nothing.
    EXPECT_EQ(GameStats::getTotalDiamonds(), diamonds);
    // Closing the error closes the whole dialog.
    world.click(*launcher.dialogErrorContent->find("CloseButton"));
    EXPECT_FALSE(launcher.dialogLoadingVideoAds->activeSelf());
}

}  // namespace
}  // namespace keyfall::testing
