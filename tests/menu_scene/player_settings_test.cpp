// The player's own settings on the settings tab: volumes and lane keys, as pressed, as stored and
// as they come back after a restart.

#include <gtest/gtest.h>

#include "app/scenes/controls_sheet.h"
#include "app/scenes/menu/lane_key_binder.h"
#include "catalog/game_stats.h"
#include "gameplay/field/lane_keys.h"
#include "menu/screens/canvas_controller.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"
#include "tests/support/temp_dir.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;
using engine::InputEvent;
using engine::Key;

// Drives the settings tab the way a player does, through clicks on named buttons and queued key
// events. It then checks both what the screen shows (row labels, key caps, status line) and what
// GameStats holds, so a change that reaches only one of them fails.
class PlayerSettings : public ::testing::Test {
protected:
    void SetUp() override {
        world.open();
        world.tab("settings");
    }
    void press(const std::string& button) { world.click(world.screen().settingButtons.at(button)->object()); }
    // A letter's character is its key code, which is why a press of 'l' can later be compared with
    // 'l' in the stored lane keys.
    void key(char which) { key(static_cast<Key>(which)); }
    // Down and up go into separate frames, so the press is handled and released before the next
    // step reads the screen.
    void key(Key which) {
        world.engine().queueInput(InputEvent::keyDown(which));
        world.frames(1);
        world.engine().queueInput(InputEvent::keyUp(which));
        world.frames(1);
    }
    std::string label(const std::string& row) {
        return world.screen().canvas->panelSetting->find(row + "/Label")->getComponent<ui::Text>()->text;
    }
    // Joins the caps in lane order. A waiting cap reads "?", and a pad button takes several
    // characters, as in "(B)FJK", so a position in this string is not always a lane index.
    std::string caps() {
        std::string all;
        for (const ui::Text* cap : world.screen().laneKeys->caps) all += cap->text;
        return all;
    }
    std::string status() { return world.screen().laneKeys->status->text; }
    MenuWorld world;
};

TEST_F(PlayerSettings, VolumesStepByTenWithinTheirRangeAndEachStaysApart) {
    EXPECT_EQ(label("musicVolume"), "Music 100%");
    // Already at 100, so this press must change nothing; the three steps down then count from 100
    // and end at 70.
    press("musicUp");
    EXPECT_EQ(GameStats::getMusicVolume(), 100) << "no more than full";
    for (int i = 0; i < 3; ++i) press("musicDown");
    EXPECT_EQ(GameStats::getMusicVolume(), 70);
    EXPECT_EQ(label("musicVolume"), "Music 70%");
    EXPECT_EQ(GameStats::getEffectsVolume(), 100);
    // Twelve steps of ten from 100 would reach -20. The value must stop at 0, and the single step
    // up must then give 10, which shows that the surplus presses were not remembered.
    for (int i = 0; i < 12; ++i) press("effectsDown");
    EXPECT_EQ(GameStats::getEffectsVolume(), 0) << "no less than silent";
    press("effectsUp");
    EXPECT_EQ(GameStats::getEffectsVolume(), 10);
    EXPECT_EQ(label("effectsVolume"), "Effects 10%");
}

TEST_F(PlayerSettings, ACapWaitsForItsKeyAndAKeyOfAnotherLaneIsRefusedWithItsLane) {
    EXPECT_EQ(caps(), "DFJK");
    // Button names count lanes from 0 and the status line counts from 1, so laneKey1 is announced
    // as lane 2.
    press("laneKey1");
    EXPECT_EQ(caps(), "D?JK");
    EXPECT_EQ(status(), "Press the key or pad button for lane 2");
    key('l');
    EXPECT_EQ(caps(), "DLJK");
    EXPECT_EQ(status(), "L now taps lane 2");

    // Lane 1 now has L, so K, held by the fourth lane, is the conflict tested here for the first
    // lane.
    press("laneKey0");
    key('k');
    EXPECT_EQ(caps(), "DLJK") << "K is lane 4's: nothing changes";
    EXPECT_EQ(status(), "K is already the key of lane 4");
    EXPECT_EQ(GameStats::getLaneKeys(), (GameStats::LaneKeyCodes{'d', 'l', 'j', 'k'}));
    // A belongs to no lane, so it would be taken if the first cap were still waiting. Unchanged
    // caps prove that the refusal ended the wait.
    key('a');
    EXPECT_EQ(caps(), "DLJK") << "after a refusal no cap waits";

    press("laneKey2");
    press("laneKey2");
    EXPECT_EQ(world.screen().laneKeys->waitingLane(), -1) << "the same cap again stops waiting";
    key('a');
    EXPECT_EQ(caps(), "DLJK");

    press("laneKey3");
    // The conflict check must leave out the waiting lane itself, or K would be refused here.
    key('k');
    EXPECT_EQ(caps(), "DLJK") << "a lane may keep its own key";
    press("resetKeys");
    EXPECT_EQ(caps(), "DFJK");
    EXPECT_EQ(GameStats::getLaneKeys(), GameStats::DEFAULT_LANE_KEYS);
}

TEST_F(PlayerSettings, TheControlsRowShowsTheSheetWithTheKeysBoundNowAndEscapeClosesItWithoutQuitting) {
    // Rebinding before the sheet opens makes its text differ from the defaults, so a sheet with
    // fixed text would fail.
    press("laneKey1");
    key('l');
    press("controls");
    auto* sheet = world.engine().scene().findComponent<app::ControlsSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_EQ(sheet->laneKeys->text, "D L J K, or 1 2 3 4");
    key(static_cast<char>(Key::Escape));
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_FALSE(world.engine().quitRequested()) << "the Escape that closes the sheet does not leave the menu";
    // The first Escape was used up by the sheet. With the sheet shut, the same key must reach the
    // menu and ask to quit.
    world.frames(2);
    key(static_cast<char>(Key::Escape));
    EXPECT_TRUE(world.engine().quitRequested()) << "the menu's own Escape comes back";
}

TEST_F(PlayerSettings, ACapTakesAGamepadButtonAndItsBDoesNotQuitWhileACapWaits) {
    press("laneKey0");
    // Start is turned down without ending the wait, so the B that follows goes to the same lane
    // with no second click on the cap.
    key(Key::PadStart);
    EXPECT_EQ(caps(), "?FJK") << "Start pauses: no lane's";
    key(Key::PadB);
    EXPECT_FALSE(world.engine().quitRequested());
    EXPECT_EQ(caps(), "(B)FJK");
    EXPECT_EQ(status(), "(B) now taps lane 1");
    EXPECT_EQ(GameStats::getLaneKeys()[0], static_cast<std::int32_t>(Key::PadB));

    press("laneKey2");
    key(Key::Escape);
    EXPECT_EQ(world.screen().laneKeys->waitingLane(), -1) << "Escape stops waiting";
    EXPECT_FALSE(world.engine().quitRequested());
    // B is still bound to the first lane here, yet it quits: a lane binding does not take the
    // button away from the menu.
    key(Key::PadB);
    EXPECT_TRUE(world.engine().quitRequested()) << "with no cap waiting, B is the menu's back";
}

TEST(PlayerSettingsRestart, VolumesAndLaneKeysComeBackAfterARestart) {
    // Declared before both worlds, so the folder outlives them and the second one reads what the
    // first one saved.
    TempDir data;
    MenuSetup setup;
    setup.dataFolder = data.path();
    {
        // The inner scope destroys this world before the next is built, which stands for closing
        // the game.
        MenuWorld first(setup);
        first.open();
        first.tab("settings");
        first.click(first.screen().settingButtons.at("musicDown")->object());
        first.click(first.screen().settingButtons.at("effectsDown")->object());
        first.click(first.screen().settingButtons.at("effectsDown")->object());
        first.click(first.screen().settingButtons.at("laneKey0")->object());
        // Key down alone is enough to bind; no release is sent before the world closes.
        first.engine().queueInput(InputEvent::keyDown(static_cast<Key>('s')));
        first.frames(2);
    }
    MenuWorld second(setup);
    second.open();
    second.tab("settings");
    // One step down from 100 gives 90 for music, and two steps give 80 for effects.
    EXPECT_EQ(GameStats::getMusicVolume(), 90);
    EXPECT_EQ(GameStats::getEffectsVolume(), 80);
    EXPECT_EQ(gameplay::LaneKeys::label(0), "S");
    EXPECT_EQ(second.screen().laneKeys->caps[0]->text, "S");
    EXPECT_EQ(second.screen().canvas->panelSetting->find("musicVolume/Label")->getComponent<ui::Text>()->text,
              "Music 90%");
}

}  // namespace
}  // namespace keyfall::testing
