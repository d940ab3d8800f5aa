// The search, settings and dialogs of the menu as a player uses them: search results that share
// their songs with the main list, the sound switch, the side scenes and the changelog.

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/game_stats.h"
#include "menu/screens/button_menu_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "menu/song_list/song_searching.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/text.h"
#include "services/toast_overlay.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;

class MenuPanels : public ::testing::Test {
protected:
    void SetUp() override { world.open(); }
    // Sets the box's text directly instead of sending key events. The two frames let the search
    // react, so results() and the rows can be read straight afterwards.
    void search(const std::string& text) {
        world.screen().searchBox->setText(text);
        world.frames(2);
    }
    // Titles are read from the search's own result list, in its order, so they cover the whole
    // result whatever part of it is scrolled into view.
    std::vector<std::string> results() {
        std::vector<std::string> titles;
        for (const auto& song : world.screen().search->newList) titles.push_back(song->songName);
        return titles;
    }
    MenuWorld world;
};

TEST_F(MenuPanels, SearchFindsTitlesWhateverTheirCaseAndAccents) {
    world.tab("search");
    EXPECT_EQ(results().size(), 250u) << "an empty box matches every song";
    search("SEÑ");
    EXPECT_EQ(results(), std::vector<std::string>{"Señorita"});
    search("señ");
    EXPECT_EQ(results(), std::vector<std::string>{"Señorita"});
    // A search without matches must both show the empty notice and bring the list's count to 0.
    // The next search has to hide the notice again.
    search("qqqq");
    EXPECT_TRUE(results().empty());
    EXPECT_TRUE(world.screen().search->emptyText->activeInHierarchy());
    EXPECT_EQ(world.screen().searchList->totalCount(), 0);
    search("snow");
    EXPECT_FALSE(world.screen().search->emptyText->activeInHierarchy());
    EXPECT_EQ(world.row(0).normalTitleText->text, "First Snow");
    // The order label counts from 1, so item 0 reads "1".
    EXPECT_EQ(world.row(0).normalOrder->text, "1");
}

TEST_F(MenuPanels, ASongBoughtFromASearchRowIsUnlockedInTheMainList) {
    world.tab("search");
    search("señorita");
    // The song is kept from here because its id is needed after the tab has changed. Using at(0)
    // makes an empty result throw instead of reading past the end.
    const catalog::SongInfoRef song = world.screen().search->newList.at(0);
    // The score is set to exactly the song's price, which checks the boundary: a balance equal to
    // the price is enough to buy.
    GameStats::setTotalScore(song->scoreUnlock);
    world.press(0, "buy");
    EXPECT_TRUE(world.row(0).normalPanel->activeInHierarchy());
    world.tab("home");
    const auto& songs = *world.screen().canvas->songs;
    // The song's place in the results says nothing about its place in the main list, so it is
    // looked up again by id. If it were absent, find_if would return the end and the index would
    // be 250, which the assertion below stops before row() tries to scroll there.
    const int index = static_cast<int>(
        std::find_if(songs.begin(), songs.end(), [&](const auto& s) { return s->songId == song->songId; }) -
        songs.begin());
    ASSERT_LT(index, 250);
    EXPECT_TRUE(world.row(index).normalPanel->activeInHierarchy());
    EXPECT_EQ(world.row(index).normalTitleText->text, "Señorita");
}

TEST_F(MenuPanels, TheSoundSwitchTwiceLeavesSwitchAndPictureAsTheyWere) {
    world.tab("settings");
    menu::ButtonMenuController& settings = *world.screen().settings;
    const bool before = GameStats::isSoundOn();
    // Shape and colour are copied before the first click. A reference to the image would change
    // along with it and make the last comparison meaningless.
    const ui::Sprite shown{settings.toggleSound->shape, settings.toggleSound->color};
    world.click(world.screen().settingButtons.at("sound")->object());
    EXPECT_NE(GameStats::isSoundOn(), before);
    // The picture follows the new state: if the sound was on before, the first click must show the
    // off texture, and the other way round.
    EXPECT_TRUE(ui::shows(*settings.toggleSound, before ? settings.soundOffTexture : settings.soundOnTexture));
    world.click(world.screen().settingButtons.at("sound")->object());
    EXPECT_EQ(GameStats::isSoundOn(), before);
    EXPECT_TRUE(ui::shows(*settings.toggleSound, shown));
}

TEST_F(MenuPanels, TheSoundRowSaysOnOrOffInWords) {
    world.tab("settings");
    // This is a reference to the live widget, so the same variable gives the new word after the
    // click.
    const ui::Text& state = *world.screen().settings->soundStateText;
    const bool before = GameStats::isSoundOn();
    EXPECT_EQ(state.text, before ? "On" : "Off");
    world.click(world.screen().settingButtons.at("sound")->object());
    EXPECT_EQ(state.text, before ? "Off" : "On");
}

// Two scenes and two ways out make four passes through one world, so each pass also checks that
// the menu came back in a usable state from the one before.
TEST_F(MenuPanels, BattleAndProfileSayWhatTheyHaveAndLeadBackToTheSettingsTab) {
    for (const char* which : {"battle", "profile"}) {
        for (const bool byEscape : {false, true}) {
            SCOPED_TRACE(std::string(which) + (byEscape ? " left by Escape" : " left by its button"));
            world.tab("settings");
            world.click(world.screen().settingButtons.at(which)->object());
            // The scene change is not finished when click() returns, so a few more frames run
            // before the active scene is checked.
            world.frames(3);
            const std::string scene = std::string(which) == "battle" ? "BattleScene" : "ProfileScene";
            ASSERT_EQ(world.engine().scenes().activeScene(), scene);
            engine::Object* message = world.engine().scene().find(scene + "/Message");
            ASSERT_NE(message, nullptr);
            EXPECT_FALSE(message->getComponent<ui::Text>()->text.empty());
            if (byEscape) {
                world.engine().queueInput(engine::InputEvent::keyDown(engine::Key::Escape));
                world.frames(1);
                // The release gets no frame of its own here; the frames run below deliver it while
                // the scene changes back.
                world.engine().queueInput(engine::InputEvent::keyUp(engine::Key::Escape));
            } else {
                world.click(*world.engine().scene().find(scene + "/BackButton"));
            }
            world.runUntil([this] { return world.engine().scenes().activeScene() == "MenuScene"; }, 2);
            // The menu gets the same twenty frames to settle that open() gives it, since coming
            // back shows it anew.
            world.frames(20);
            EXPECT_EQ(world.screen().canvas->songs->size(), 250u);
            EXPECT_TRUE(world.screen().canvas->panelSetting->activeInHierarchy()) << "back on the tab it left";
            EXPECT_TRUE(GameStats::isShowSettings());
            // Leaving for Home makes the settings click at the start of the next pass a real
            // switch, as clicking the tab already shown does nothing.
            world.tab("home");
        }
    }
}

// Rating and feedback open the deployment's addresses, escaped, and a toast says what became of them.
class MenuAddresses : public ::testing::Test {
protected:
    // Static because the constructor's initializer list calls it while the fixture is still being
    // built, so it must not depend on members.
    static MenuSetup deployment() {
        MenuSetup setup;
        setup.settings = {{"packageName", "org.example.keyfall"},
                          {"storeLinkPrefix", "https://store.example/app?id="},
                          {"feedbackEmail", "team+keyfall@example.org"}};
        return setup;
    }
    // The world writes and loads its deployment settings in its constructor, so they have to be
    // passed here; SetUp would be too late.
    MenuAddresses() : world(deployment()) {}
    void SetUp() override {
        world.open();
        world.tab("settings");
    }
    // Gives an empty string both when no toast exists and when one exists but is hidden, so a
    // missing toast fails a comparison instead of crashing the test.
    std::string toast() {
        const auto* shown = world.engine().scene().findComponent<services::ToastOverlay>();
        return shown != nullptr && shown->object().activeInHierarchy() ? shown->text() : "";
    }
    MenuWorld world;
};

TEST_F(MenuAddresses, RateAndFeedbackOpenTheConfiguredAddressesAndSaySo) {
    world.click(world.screen().settingButtons.at("rate")->object());
    EXPECT_EQ(toast(), "Opened in your browser");
    world.click(world.screen().settingButtons.at("feedback")->object());
    EXPECT_EQ(toast(), "Opened in your mail program");
    // The recorder keeps addresses in the order of the clicks. The store address is the configured
    // prefix with the package name joined on, while the mail address keeps its plus sign and
    // carries an empty subject and body.
    EXPECT_EQ(world.urls().urls, (std::vector<std::string>{"https://store.example/app?id=org.example.keyfall",
                                                           "mailto:team+keyfall@example.org?subject=&body="}));
}

TEST_F(MenuAddresses, AnAddressTheSystemCannotOpenIsSaidWithTheReason) {
    // The refusal stays set for both clicks and is passed on word for word, which is why the store
    // page's toast below also speaks of mailto.
    world.urls().refusal = "no program opens mailto: addresses";
    world.click(world.screen().settingButtons.at("feedback")->object());
    EXPECT_EQ(toast(), "Could not open the feedback mail: no program opens mailto: addresses");
    world.click(world.screen().settingButtons.at("rate")->object());
    EXPECT_EQ(toast(), "Could not open the store page: no program opens mailto: addresses");
    EXPECT_EQ(world.engine().scenes().activeScene(), "MenuScene") << "the menu goes on";
}

// The changelog is shown by a direct call instead of a real upgrade. Titles are joined by line
// breaks in the order given, with none after the last.
TEST_F(MenuPanels, TheChangelogNamesTheSongsAnUpgradeAdded) {
    world.screen().canvas->showChangelog({"Spring Time", "Be Fearless"});
    EXPECT_TRUE(world.dialogOpen("changelog"));
    EXPECT_EQ(world.screen().canvas->changelogText->text, "Spring Time\nBe Fearless");
}

}  // namespace
}  // namespace keyfall::testing
