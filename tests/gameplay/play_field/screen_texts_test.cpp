/*
 * Checks the words drawn around a run by finding objects in the scene by path and comparing their
 * text and position. One test covers the lane keys before the start, the other the offer to
 * continue after a loss. Both build a world from the same short song and drive it frame by frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;

// Twelve notes half a second apart, from 1.5 to 7.0. With no ads to fill, the offer to continue
// has to rest on the diamonds held.
WorldSetup shortSong() {
    WorldSetup setup;
    for (int i = 0; i < 12; ++i) setup.notes.push_back(1.5 + 0.5 * i);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    return setup;
}

TEST(StartScreen, ShowsTheLaneKeysAtTheFootOfTheirLanesUntilTheRunStarts) {
    PlayFieldWorld world(shortSong());
    world.open();
    engine::Object* keys = world.field().object().parent()->find("LaneKeyHints/Keys");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->activeInHierarchy());
    const char* letters[] = {"D", "F", "J", "K"};
    for (int lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        engine::Object& cap = keys->child(static_cast<std::size_t>(lane));
        ASSERT_NE(cap.getComponent<engine::TextMesh>(), nullptr);
        EXPECT_EQ(cap.getComponent<engine::TextMesh>()->text, letters[lane]);
        EXPECT_NEAR(cap.transform().position().x, world.laneCentre(lane), 1e-3f);
        EXPECT_LT(cap.transform().position().y, world.field().btnStart->bounds().center.y) << "below the start tile";
    }

    world.pressStart();
    world.runUntil([] { return gameplay::RectangleParent::isGameStart; }, 2);
    // One more frame lets the hints react to the start, which they may see only in the frame after
    // it.
    world.frames(1);
    EXPECT_FALSE(keys->activeInHierarchy());
}

TEST(ContinueOfferTexts, ShowTheSecondsLeftAndTheDiamondsHeldAsTheyAreSpent) {
    PlayFieldWorld world(shortSong());
    world.open();
    // The call adds to the total, so the difference is passed: holding 25 it adds -15 and leaves
    // 10.
    GameStats::setTotalDiamonds(10 - GameStats::getTotalDiamonds());
    world.pressStart();
    // No tile is tapped after the start, so the run loses itself.
    world.runUntil([&] { return world.field().isGameOverAlready; }, 6);
    world.runUntil([&] { return world.offerOpen(); }, 3);
    world.frames(1);

    engine::Object& panel = *world.offer().circleObject;
    ui::Text* seconds = panel.find("Circle/CircleText/SecondsLeft")->getComponent<ui::Text>();
    ui::Text* balance = panel.find("Circle/CircleBottom/Balance/Total")->getComponent<ui::Text>();
    ASSERT_NE(seconds, nullptr);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text, "10");
    const int atOpen = std::stoi(seconds->text);
    EXPECT_GE(atOpen, 3);
    // Over 1.2 s a countdown in whole seconds drops by one or two, so from at least 3 it still
    // shows at least 1.
    world.seconds(1.2);
    EXPECT_LT(std::stoi(seconds->text), atOpen) << "counts down with the ring";
    EXPECT_GE(std::stoi(seconds->text), 1);

    world.offer().continueGame();
    world.frames(1);
    EXPECT_EQ(balance->text, "7") << "the continue's price comes off what is shown";
}

}  // namespace
}  // namespace keyfall::testing
