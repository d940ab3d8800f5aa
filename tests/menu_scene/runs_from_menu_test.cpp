// Runs started from the menu and the way back: the played row redrawn, the tab's icon, the rating
// prompt after every sixth run, and leaving a launch with the back key or its cancel button.

#include <gtest/gtest.h>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

// Plays the row's song to its result screen and back to the menu.
void playRow(MenuWorld& world, int index) {
    world.press(index, "play");
    // Two waits are needed. The pointer is also null before the field exists, so waiting only for
    // null would end at once, before the run had started.
    world.runUntil([&world] { return world.launcher().instantiedTemplateMultiplayer != nullptr; }, 10);
    world.runUntil([&world] { return world.launcher().instantiedTemplateMultiplayer == nullptr; }, 120);
    // Gives the menu a few frames to come back and redraw before the caller inspects it.
    world.frames(5);
}

// The icon must carry an Animator, since the result is dereferenced unchecked.
engine::Animator& animator(engine::Object* icon) { return *icon->getComponent<engine::Animator>(); }

// Opens the menu with an automatic player that gives up after the given number of hits. The
// default of 0 suits tests that care only about where a run returns to, not about its score.
class RunsFromMenu : public ::testing::Test {
protected:
    explicit RunsFromMenu(int hits = 0) : world(givingUpAfter(hits)) {}
    void SetUp() override { world.open(); }
    // This member hides the free function of the same name, so the call is qualified. Here testing
    // means keyfall::testing; GoogleTest's own namespace is written with leading colons
    // throughout.
    void playRow(int index) { testing::playRow(world, index); }
    MenuWorld world;
};

// Thirty hits give the run a score above zero, so a new best is there to be shown.
class ScoringRun : public RunsFromMenu {
protected:
    ScoringRun() : RunsFromMenu(30) {}
};

TEST_F(ScoringRun, HomeShowsThePlayedRowWithItsNewBestAndStars) {
    playRow(0);
    // The first row holds the song with id 1, First Snow: rows count from 0 and song ids from 1.
    catalog::SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(1);
    ASSERT_GT(stored->bestScore, 0);
    menu::SongCell& row = world.row(0);
    EXPECT_TRUE(row.normalPanel->activeInHierarchy());
    EXPECT_EQ(row.normalScore->text, std::to_string(stored->bestScore));
    // Builds the expected star text, so two stars give "**-". The cap at 3 also keeps the unsigned
    // subtraction on the next line from wrapping round when more stars are stored.
    std::string lit(static_cast<std::size_t>(std::min(stored->numberStarsReach, 3)), '*');
    EXPECT_EQ(MenuWorld::stars(row), lit + std::string(3 - lit.size(), '-'));
    EXPECT_EQ(world.shownScore(), std::to_string(catalog::GameStats::getTotalScore()));
    EXPECT_EQ(world.screen().header->stickSongText->text, "First Snow");
    EXPECT_EQ(world.screen().canvas->toggleHome->getComponent<engine::Animator>()->currentClip(), "Pressed");
    EXPECT_TRUE(world.screen().canvas->object().activeInHierarchy());
}

// A game started after another was left on some tab opens on Home, and a run from there comes back
// to Home: nothing of the earlier game's menu carries over.
class AfterAnEarlierGame : public ::testing::TestWithParam<const char*> {};

TEST_P(AfterAnEarlierGame, ARunFromHomeComesBackWithTheHomeIconPressed) {
    {
        // This world is destroyed at the end of its scope, before the second opens, so only state
        // that outlives a world could leak across.
        MenuWorld earlier;
        earlier.open();
        earlier.tab(GetParam());
    }
    MenuWorld world(givingUpAfter(30));
    world.open();
    // Checks the starting tab first, so a wrong icon after the run can be blamed on the return and
    // not on the opening.
    ASSERT_TRUE(world.screen().canvas->panelHome->activeInHierarchy());
    ASSERT_FALSE(world.screen().canvas->panelMusic->activeInHierarchy());
    playRow(world, 0);
    // All three icons are checked, because a leftover tab would show as a second pressed icon or
    // as the wrong one.
    EXPECT_EQ(animator(world.screen().canvas->toggleHome).currentClip(), "Pressed");
    EXPECT_EQ(animator(world.screen().canvas->toggleMusic).currentClip(), "Normal");
    EXPECT_EQ(animator(world.screen().canvas->toggleSetting).currentClip(), "Normal");
}

INSTANTIATE_TEST_SUITE_P(LeftOn, AfterAnEarlierGame, ::testing::Values("music", "search", "settings"));

TEST_F(RunsFromMenu, ARunFromTheSearchTabComesBackToItWithTheMusicIconPressed) {
    world.tab("search");
    // Narrows the results so that row 0 is Summit; the two frames let the list follow the text.
    world.screen().searchBox->setText("summit");
    world.frames(2);
    playRow(0);
    EXPECT_TRUE(world.screen().canvas->panelSearch->activeInHierarchy());
    // The search tab has the music icon pressed, so that icon, not Home's, must be lit on return.
    EXPECT_EQ(world.screen().canvas->toggleMusic->getComponent<engine::Animator>()->currentClip(), "Pressed");
    EXPECT_EQ(world.screen().canvas->toggleHome->getComponent<engine::Animator>()->currentClip(), "Normal");
    // The search must survive the run: row 0 is still the filtered result.
    EXPECT_EQ(world.row(0).normalTitleText->text, "Summit");
}

TEST_F(RunsFromMenu, EverySixthFinishedRunOffersTheRatingPrompt) {
    for (int run = 1; run <= 6; ++run) {
        playRow(1);
        // Checked after each run, so a prompt that comes early, on runs 1 to 5, fails as surely as
        // one missing on run 6.
        EXPECT_EQ(world.dialogOpen("rating"), run == 6) << "after run " << run;
    }
    // The count starts again once the prompt has been offered, so the next one is another six runs
    // away.
    EXPECT_EQ(world.screen().canvas->countPlayedSong, 0);
    world.click(world.screen().ratingAnswers.at("dont-ask")->object());
    EXPECT_FALSE(world.dialogOpen("rating"));
    EXPECT_FALSE(catalog::GameStats::canAskRatingAgain());
}

TEST_F(RunsFromMenu, TheBackKeyWhileASongLoadsReturnsToTheMenuAndOpensNoField) {
    world.press(0, "play");
    // Makes sure the launch is still loading, since Escape in the idle menu would quit the game
    // instead.
    ASSERT_TRUE(world.launcher().circleLoading->activeSelf());
    world.engine().queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
    world.frames(1);
    world.engine().queueInput(engine::InputEvent::keyUp(engine::Key::Escape));
    // Time enough passes for a launch that was not really dropped to open its field, which the
    // null check below would catch.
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
    // The button is a child of the loading circle, so it is looked up only after the launch has
    // begun.
    engine::Object* cancel = world.launcher().circleLoading->find("CancelButton");
    ASSERT_NE(cancel, nullptr);
    world.click(*cancel);
    // As with the back key, waits before checking that no field turns up late.
    world.seconds(3);
    EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    EXPECT_EQ(world.launcher().instantiedTemplateMultiplayer, nullptr);
}

TEST_F(RunsFromMenu, TheBackKeyInTheMenuQuits) {
    // The same key that only cancels a loading song must quit when nothing is being launched.
    world.engine().queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
    world.frames(1);
    EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace
}  // namespace keyfall::testing
