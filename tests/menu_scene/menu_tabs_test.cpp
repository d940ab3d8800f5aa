// The main menu's tabs, as a player switches them: what each shows, what it reads, what it hides.

#include <gtest/gtest.h>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;

class MenuTabs : public ::testing::Test {
protected:
    void SetUp() override { world.open(); }
    menu::CanvasController& canvas() { return *world.screen().canvas; }
    MenuWorld world;
};

TEST_F(MenuTabs, TheMenuOpensOnHomeWithEverySongAndTheStickyBar) {
    EXPECT_EQ(world.engine().scenes().activeScene(), "MenuScene");
    EXPECT_EQ(canvas().songs->size(), 250u);
    EXPECT_EQ(world.screen().songList->totalCount(), 250);
    EXPECT_TRUE(canvas().stickySong->activeInHierarchy());
    EXPECT_TRUE(GameStats::isShowHome());
    // The icon of the shown tab is enlarged, and not all by the same factor: Home grows to 1.3,
    // Music to 1.5.
    EXPECT_FLOAT_EQ(canvas().toggleHome->transform().localScale.x, 1.3f);
}

TEST_F(MenuTabs, TheFooterLightsTheShownTabAlone) {
    // A tab is lit when its icon is drawn at full strength, once the switch has played out.
    auto lit = [this] {
        // Names are joined with spaces, so two lit tabs would give something like "home music" and
        // no lit tab an empty string. Either fails the comparison with a single name.
        std::string names;
        for (const auto& [name, tab] : world.screen().tabs) {
            const auto* icon = tab->object().find("Icon")->getComponent<ui::Image>();
            if (icon->color.a > 0.9f) names += (names.empty() ? "" : " ") + name;
        }
        return names;
    };
    EXPECT_EQ(lit(), "home");
    // Search is visited twice, reached from Home and from Settings, and the round ends on Home, so
    // each tab is seen both lighting up and going dark.
    for (const char* tab : {"search", "music", "settings", "search", "home"}) {
        world.tab(tab);
        world.seconds(0.5);
        EXPECT_EQ(lit(), tab);
    }
}

TEST_F(MenuTabs, TheTabAlreadyShownDoesNothing) {
    world.tab("music");
    // The handle to the list is kept and compared later, not the songs in it, so a list read again
    // with the same songs would be noticed.
    auto shownList = canvas().songs;
    const float iconScale = canvas().toggleMusic->transform().localScale.x;
    world.tab("music");
    EXPECT_EQ(canvas().songs, shownList);
    EXPECT_FLOAT_EQ(canvas().toggleMusic->transform().localScale.x, iconScale);
    EXPECT_FLOAT_EQ(iconScale, 1.5f);
}

TEST_F(MenuTabs, TheMusicTabReadsTheUnlockedSongsOnceAndKeepsThem) {
    auto& store = catalog::DatabaseHelper::getInstance();
    // Counted before the first visit to the tab, as the number its cached list must keep until the
    // caches are dropped.
    const std::size_t unlocked = store.getUnlockSongs().size();
    world.tab("music");
    EXPECT_EQ(canvas().songs->size(), unlocked);
    EXPECT_EQ(world.screen().songList->totalCount(), static_cast<int>(unlocked));
    // A song unlocked behind the menu's back does not appear: the second visit reads nothing.
    catalog::SongInfoRef locked = store.getAllSongs().back();
    // The test needs a song that is still locked. It stops here if the last one is not, because
    // the count could then not grow by one at the end.
    ASSERT_FALSE(locked->isUnlock);
    locked->isUnlock = true;
    store.updateSongInfo(*locked);
    world.tab("home");
    world.tab("music");
    EXPECT_EQ(canvas().songs->size(), unlocked);
    // The shown list is the cached one itself, not a second list with equal contents.
    EXPECT_EQ(canvas().songs, canvas().songUnlock);
    // Dropping the caches makes the next visit read again.
    canvas().resetSongList();
    world.tab("home");
    world.tab("music");
    EXPECT_EQ(canvas().songs->size(), unlocked + 1);
}

TEST_F(MenuTabs, DroppingTheCachesBeforeAnyVisitKeepsTheListShown) {
    // The list shown at the start does not come from the songAlls cache, which is still null.
    // Dropping the caches now must therefore not take away the list on screen.
    ASSERT_EQ(canvas().songAlls, nullptr);
    canvas().resetSongList();
    EXPECT_EQ(canvas().songs->size(), 250u);
    // Scrolling far down makes the list bind rows for items that were not shown before, which
    // would go wrong if it had lost its songs.
    world.screen().songList->scrollToIndex(240);
    world.frames(2);
    EXPECT_EQ(world.row(249).songInfo->songId, (*canvas().songs)[249]->songId);
}

TEST_F(MenuTabs, SettingsHideTheStickyBarAndTheScrollbarAndHomeShowsThemAgain) {
    world.tab("settings");
    EXPECT_FALSE(canvas().stickySong->activeInHierarchy());
    // activeSelf checks the scrollbar's own flag, so being hidden merely through a parent would
    // not pass. For Home, activeInHierarchy is used instead, since there it must really be
    // visible.
    EXPECT_FALSE(canvas().scrollbar->object().activeSelf());
    EXPECT_TRUE(canvas().panelSetting->activeInHierarchy());
    EXPECT_TRUE(GameStats::isShowSettings());
    world.tab("home");
    EXPECT_TRUE(canvas().stickySong->activeInHierarchy());
    EXPECT_TRUE(canvas().scrollbar->object().activeInHierarchy());
    EXPECT_TRUE(GameStats::isShowHome());
}

TEST_F(MenuTabs, TheHomeListEndsBelowTheStickyBarAndTheMusicListTakesItsPlace) {
    // Measures the upper edge of the home panel. While the sticky bar shows, that edge meets the
    // bar's lower edge (offsetMin); on the music tab it moves up to the bar's upper edge
    // (offsetMax), so the list fills the space the bar leaves.
    auto top = [this] { return ui::RectTransform::require(*canvas().panelHome).offsetMax().y; };
    auto& sticky = ui::RectTransform::require(*canvas().stickySong);
    EXPECT_FLOAT_EQ(top(), sticky.offsetMin().y);
    world.tab("music");
    EXPECT_FLOAT_EQ(top(), sticky.offsetMax().y);
    EXPECT_TRUE(world.screen().songList->object().activeInHierarchy());
    world.tab("home");
    EXPECT_FLOAT_EQ(top(), sticky.offsetMin().y);
}

// An index without an icon enlarges nothing. Home still shrinks back to 1, and savedFooterIcon
// goes on pointing at it instead of becoming null.
TEST_F(MenuTabs, AnIconOutsideTheFourOnlyShrinksTheOneEnlarged) {
    canvas().animateHomeIcon(9);
    world.frames(20);
    EXPECT_FLOAT_EQ(canvas().toggleHome->transform().localScale.x, 1);
    EXPECT_EQ(canvas().savedFooterIcon, canvas().toggleHome);
}

TEST_F(MenuTabs, ThePlaySceneRingShowsTheLoadAsAShareOfNinetyPercent) {
    bool built = false;
    // A scene read over two frames reports 0.45 after the first.
    world.engine().scenes().add(
        "PlayScene", [&built](engine::Scene&) { built = true; }, 2);
    canvas().startRoutine(canvas().startPlayScene());
    auto& circle = *canvas().progressBar->find("Circle")->getComponent<ui::Image>();
    auto& label = *canvas().progressBar->find("Center/Progress")->getComponent<ui::Text>();
    // Waits for the first fill above zero, as the ring may become visible before any progress is
    // reported.
    world.runUntil([&] { return canvas().progressBar->activeSelf() && circle.fillAmount > 0; }, 1);
    // The reported progress is divided by 0.9, so 0.45 fills half the ring and reads "50%".
    EXPECT_NEAR(circle.fillAmount, 0.5f, 1e-5);
    EXPECT_EQ(label.text, "50%");
    // The remaining frames let the second half of the load finish, and only then does the scene's
    // build function run.
    world.frames(3);
    EXPECT_TRUE(built);
}

}  // namespace
}  // namespace keyfall::testing
