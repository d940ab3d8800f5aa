// Runs started from the menu and the way back: the played row redrawn, the tab's icon, the rating
// prompt after every sixth run, and leaving a launch with the back key or its cancel button.

#include <gtest/gtest.h>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/canvas_controller.h"
#include "menu/menu_controller.h"
#include "menu/menu_wrapper.h"
#include "menu/scroll_index_callback.h"
#include "platform/engine/animator.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

class RunsFromMenu : public ::testing::Test {
protected:
    explicit RunsFromMenu(int hits = 0) : world(givingUpAfter(hits)) {}
    void SetUp() override { world.open(); }
    // Plays the row's song to its result screen and back to the menu.
    void playRow(int index) {
        world.press(index, "play");
        world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer != nullptr; }, 10);
        world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer == nullptr; }, 120);
        world.frames(5);
    }
    MenuWorld world;
};

class ScoringRun : public RunsFromMenu {
protected:
    ScoringRun() : RunsFromMenu(30) {}
};

TEST_F(ScoringRun, HomeShowsThePlayedRowWithItsNewBestAndStars) {
    playRow(0);
    catalog::SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(1);
    ASSERT_GT(stored->bestScore, 0);
    menu::SongCell& row = world.row(0);
    EXPECT_TRUE(row.normalPanel->activeInHierarchy());
    EXPECT_EQ(row.normalScore->text, std::to_string(stored->bestScore));
    std::string lit(static_cast<std::size_t>(std::min(stored->numberStarsReach, 3)), '*');
    EXPECT_EQ(MenuWorld::stars(row), lit + std::string(3 - lit.size(), '-'));
    EXPECT_EQ(world.shownScore(), std::to_string(catalog::GameStats::getTotalScore()));
    EXPECT_EQ(world.screen().header->stickSongText->text, "First Snow");
    EXPECT_EQ(world.screen().canvas->toggleHome->getComponent<engine::Animator>()->currentClip(), "Pressed");
    EXPECT_TRUE(world.screen().canvas->object().activeInHierarchy());
}

TEST_F(RunsFromMenu, ARunFromTheSearchTabComesBackToItWithTheMusicIconPressed) {
    world.tab("search");
    world.screen().searchBox->setText("summit");
    world.frames(2);
    playRow(0);
    EXPECT_TRUE(world.screen().canvas->panelSearch->activeInHierarchy());
    EXPECT_EQ(world.screen().canvas->toggleMusic->getComponent<engine::Animator>()->currentClip(), "Pressed");
    EXPECT_EQ(world.screen().canvas->toggleHome->getComponent<engine::Animator>()->currentClip(), "Normal");
    EXPECT_EQ(world.row(0).normalTitleText->text, "Summit");
}

TEST_F(RunsFromMenu, EverySixthFinishedRunOffersTheRatingPrompt) {
    for (int run = 1; run <= 6; ++run) {
        playRow(1);
        EXPECT_EQ(world.dialogOpen("rating"), run == 6) << "after run " << run;
    }
    EXPECT_EQ(world.screen().canvas->countPlayedSong, 0);
    world.click(world.screen().ratingAnswers.at("dont-ask")->object());
    EXPECT_FALSE(world.dialogOpen("rating"));
    EXPECT_FALSE(catalog::GameStats::canAskRatingAgain());
}

TEST_F(RunsFromMenu, TheBackKeyWhileASongLoadsReturnsToTheMenuAndOpensNoField) {
    world.press(0, "play");
    ASSERT_TRUE(world.launcher().circleLoading->activeSelf());
    world.engine().queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
    world.frames(1);
    world.engine().queueInput(engine::InputEvent::keyUp(engine::Key::Escape));
    world.seconds(3);
    EXPECT_FALSE(world.engine().quitRequested());
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().instantiedTemplateMultiplayer, nullptr);
    EXPECT_TRUE(world.screen().canvas->object().activeInHierarchy());
    // The next launch plays.
    world.press(0, "play");
    world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer != nullptr; }, 10);
}

TEST_F(RunsFromMenu, CancelLeavesTheLaunchForTheMenu) {
    world.press(0, "play");
    engine::Object* cancel = world.launcher().circleLoading->find("CancelButton");
    ASSERT_NE(cancel, nullptr);
    world.click(*cancel);
    world.seconds(3);
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().instantiedTemplateMultiplayer, nullptr);
}

TEST_F(RunsFromMenu, TheBackKeyInTheMenuQuits) {
    world.engine().queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
    world.frames(1);
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace
}  // namespace keyfall::testing
