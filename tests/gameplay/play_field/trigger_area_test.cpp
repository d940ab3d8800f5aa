#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

bool loggedTriggerEntry(engine::Engine& engine) {
    const auto& lines = engine.log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const engine::Log::Line& line) { return line.text.starts_with("on trigger enter 2d"); });
}

// The play field's trigger area stands where no tile comes during a run: two laps and a loss play to
// the result screen with nothing entering it, and yet an unhit tile placed into it is heard.
TEST(TriggerArea, AFullRunPlaysToItsResultsWithoutATileEnteringTheArea) {
    PlayFieldWorld world({evenNotes(8, 1.0, 0.25), 0, 0, 0});
    world.open();
    bool entered = false;
    world.engine().addSystem(engine::FramePhase::Late,
                             [&] { entered = entered || loggedTriggerEntry(world.engine()); });
    world.autoplay({.missAfter = {}, .laps = 2, .atOffer = app::OfferChoice::GiveUp});
    world.runUntil([&] { return world.resultsShown(); }, 60);
    ASSERT_TRUE(world.resultsShown());
    EXPECT_EQ(world.field().score, 16);
    EXPECT_FALSE(entered);

    engine::Object* area = world.field().object().parent()->find("TriggerArea");
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(world.field().trackNotes.empty());
    const gameplay::MyRectObj tile = world.field().trackNotes.front();
    tile.rec->isHit = false;
    tile.obj->transform().setPosition(area->transform().position());
    world.frames(1);
    EXPECT_TRUE(loggedTriggerEntry(world.engine()));
}

}  // namespace
}  // namespace keyfall::testing
