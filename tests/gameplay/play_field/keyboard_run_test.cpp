/*
 * Plays one run with key presses alone: a lane key starts it, Return pays for the continue, a
 * second lane key resumes it, and Escape closes an ad card, then leaves the result screen. Both
 * losses come from pressing nothing while tiles fall.
 */
#include <gtest/gtest.h>

#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/ads/ad_card.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

bool resultShown(PlayFieldWorld& world) {
    return world.engine().scene().findComponent<end_of_run::GameOverController>();
}

TEST(KeyboardRun, StartContinueAndHomeNeedNoMouse) {
    PlayFieldWorld world({{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8}});
    world.open();
    bool home = false;
    world.launcher().onDetached = [&] { home = true; };

    world.tapKey(engine::Key::J);
    EXPECT_TRUE(world.field().isBtnStartPressed);
    world.runUntil([&] { return world.offer().circleObject->activeSelf(); }, 5);
    // Read before Return is pressed, so the check below sees just the price of the continue, 3
    // diamonds.
    const std::int64_t diamonds = catalog::GameStats::getTotalDiamonds();
    world.tapKey(engine::Key::Return);
    world.runUntil([&] { return !world.offer().circleObject->activeSelf(); }, 2);
    EXPECT_EQ(catalog::GameStats::getTotalDiamonds(), diamonds - 3);
    EXPECT_TRUE(RectangleParent::isGameStart);

    // A lane key resumes the continued run; letting the next tile pass ends it.
    world.tapKey(engine::Key::K);
    world.runUntil([&] { return resultShown(world); }, 6);
    world.runUntil(
        [&] {
            // True at once when no card came up; otherwise waits until the card can be closed.
            return world.engine().scene().findComponent<ads::AdCard>() == nullptr ||
                   world.engine().scene().findComponent<ads::AdCard>()->closable();
        },
        3);
    // Pressed only with a card up: without one, this Escape would already leave the result screen.
    if (world.engine().scene().findComponent<ads::AdCard>() != nullptr) world.tapKey(engine::Key::Escape);
    EXPECT_EQ(world.engine().scene().findComponent<ads::AdCard>(), nullptr);
    world.tapKey(engine::Key::Escape);
    EXPECT_TRUE(home);
}

}  // namespace
}  // namespace keyfall::testing
