// The Timing screen as a player meets it on the settings tab: taps by key and by the circle, the
// warm-up, the proposal, the stepper, Save, and Escape that leaves the screen but not the game.

#include "timing/timing_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;
using engine::InputEvent;
using engine::Key;

// A beat lasts 30 frames of 1/60 s: taps every 30 frames fall at the same place of each beat.
constexpr int framesPerBeat = 30;

class TimingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.open();
        world.tab("settings");
        world.click(world.screen().settingButtons.at("timing")->object());
    }
    timing::TimingScreen& timing() { return *world.screen().timing; }
    // Taps with a key, then waits out the rest of the beat.
    void tapKey(Key key) {
        // One frame down plus 29 up makes the 30 frames of a beat, so a run of taps keeps its
        // place in the beat.
        world.engine().queueInput(InputEvent::keyDown(key));
        world.frames(1);
        world.engine().queueInput(InputEvent::keyUp(key));
        world.frames(framesPerBeat - 1);
    }
    void tapCircle() {
        world.click(*timing().panel->find("Flash"));
        // Waits 27 frames and leaves three of the beat to the click itself, so taps on the circle
        // keep the same place as key taps; the median test holds them to within 0.01 ms.
        world.frames(framesPerBeat - 3);
    }
    void press(const std::string& button) { world.click(*timing().panel->find(button)); }
    std::string status() { return timing().status->text; }
    std::string rowLabel() {
        return world.screen().canvas->panelSetting->find("Timing/Label")->getComponent<ui::Text>()->text;
    }
    MenuWorld world;
};

TEST_F(TimingScreenTest, CountsTapsAfterTheWarmUpAndProposesTheirMedian) {
    ASSERT_TRUE(timing().isOpen());
    EXPECT_TRUE(timing().panel->activeInHierarchy());
    const Key keys[] = {Key::D, Key::F, Key::J, Key::K, Key::Space, Key::Num1};
    // The first four taps are the warm-up; the 16 that count start after them.
    for (int i = 0; i < 4; ++i) tapKey(keys[i]);
    EXPECT_TRUE(timing().round().offsetsMs().empty()) << "the warm-up is not counted";
    EXPECT_EQ(status(), "16 more taps needed");
    // Ten key taps, which run through all six keys, and five on the circle make 15 of the 16, so
    // one is missing and no proposal may exist yet.
    for (int i = 0; i < 10; ++i) tapKey(keys[i % 6]);
    for (int i = 0; i < 5; ++i) tapCircle();
    EXPECT_EQ(status(), "1 more tap needed");
    EXPECT_FALSE(timing().proposedMs());
    tapKey(Key::Space);
    const std::vector<double>& taps = timing().round().offsetsMs();
    ASSERT_EQ(taps.size(), 16u);
    for (double ms : taps) EXPECT_NEAR(ms, taps.front(), 0.01) << "every tap fell at the same place of its beat";
    ASSERT_TRUE(timing().proposedMs());
    const int proposed = *timing().proposedMs();
    // With equal offsets the median equals any one of them, so the first tap, rounded to whole
    // milliseconds, is the expected proposal.
    EXPECT_EQ(proposed, static_cast<int>(std::lround(taps.front())));
    EXPECT_EQ(timing().chosenMs(), proposed);
    tapKey(Key::Space);
    EXPECT_EQ(timing().round().offsetsMs().size(), 16u) << "a full round takes no more taps";
    EXPECT_EQ(GameStats::getAudioOffsetMs(), 0) << "nothing is stored before Save";
}

TEST_F(TimingScreenTest, TheStepperAndSaveStoreTheOffsetWhichTheSettingsRowShows) {
    // The steps add up from 0: 10 + 10 - 1 = 19. They move the chosen offset, which the line marks
    // as not saved until SaveButton stores it.
    press("Step+10");
    press("Step+10");
    press("Step-1");
    EXPECT_EQ(timing().chosenMs(), 19);
    EXPECT_EQ(timing().offsetLine->text, "Offset +19 ms (not saved)");
    press("SaveButton");
    EXPECT_EQ(GameStats::getAudioOffsetMs(), 19);
    EXPECT_EQ(timing().offsetLine->text, "Offset +19 ms");
    EXPECT_EQ(timing().inEffectMs(), 19) << "the next taps are timed with the saved offset";
    press("BackButton");
    EXPECT_FALSE(timing().isOpen());
    EXPECT_EQ(rowLabel(), "Timing +19 ms");
}

TEST_F(TimingScreenTest, EscapeLeavesTheScreenForTheSettingsAndOnlyThenQuits) {
    // Four warm-up taps and two counted ones leave the round unfinished when Escape comes.
    for (int i = 0; i < 6; ++i) tapKey(Key::Space);
    world.engine().queueInput(InputEvent::keyDown(Key::Escape));
    world.frames(1);
    // The key is released before the second press, so that one is a new key-down and not a held
    // key; by then the screen is closed and Escape reaches the menu.
    world.engine().queueInput(InputEvent::keyUp(Key::Escape));
    world.frames(2);
    EXPECT_FALSE(timing().isOpen());
    EXPECT_FALSE(timing().panel->activeInHierarchy());
    EXPECT_TRUE(world.screen().canvas->panelSetting->activeInHierarchy());
    EXPECT_FALSE(world.engine().quitRequested());
    world.engine().queueInput(InputEvent::keyDown(Key::Escape));
    world.frames(1);
    EXPECT_TRUE(world.engine().quitRequested()) << "the menu's Escape is back";
}

TEST_F(TimingScreenTest, ARoundTooUnevenProposesNothingAndAsksForAnother) {
    for (int i = 0; i < 4; ++i) tapKey(Key::Space);
    // Taps four frames (67 ms) apart in turn: a spread of 33 ms.
    for (int i = 0; i < 16; ++i) {
        world.engine().queueInput(InputEvent::keyDown(Key::Space));
        world.frames(1);
        world.engine().queueInput(InputEvent::keyUp(Key::Space));
        // Waits of 33 and 25 frames take turns, which with the frame held down puts the taps 34
        // and 26 frames apart. They land by turns on two places of the beat, 4 frames or 4 / 60 s
        // = 67 ms apart, each about 33 ms from the middle, and that is the spread in the status.
        world.frames(framesPerBeat - 1 + (i % 2 == 0 ? 4 : -4));
    }
    ASSERT_EQ(timing().round().offsetsMs().size(), 16u);
    EXPECT_TRUE(timing().summary().tooUneven) << "spread " << timing().summary().spreadMs;
    EXPECT_FALSE(timing().proposedMs());
    EXPECT_EQ(status(), "Too uneven \u2014 tap again (spread 33 ms)");
    // A rejected round leaves the chosen offset at the 0 it started from.
    EXPECT_EQ(timing().chosenMs(), 0);
    EXPECT_FALSE(timing().proposalMark->activeSelf());
}

TEST_F(TimingScreenTest, AgainStartsANewRoundWithTheWarmUp) {
    // Eight taps minus four for the warm-up leave four counted.
    for (int i = 0; i < 8; ++i) tapKey(Key::Space);
    EXPECT_EQ(timing().round().offsetsMs().size(), 4u);
    press("AgainButton");
    EXPECT_TRUE(timing().round().offsetsMs().empty());
    EXPECT_EQ(timing().round().warmUpLeft(), 4);
}

}  // namespace
}  // namespace keyfall::testing
