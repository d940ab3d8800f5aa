#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/automation/app_pauses.h"
#include "app/automation/sync_meter.h"
#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

// Tiles every 0.2 s from the first second on, heard `latencyMs` late and corrected by as much.
WorldSetup heardLate(int latencyMs) {
    WorldSetup setup;
    setup.notes = evenNotes(40, 1.0, 0.2);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    setup.audioLatencyMs = latencyMs;
    return setup;
}

audio::AudioSource& song(PlayFieldWorld& world) { return *world.song().audioCom; }

void setDiamonds(std::int64_t total) {
    catalog::GameStats::setTotalDiamonds(total - catalog::GameStats::getTotalDiamonds());
}

enum class Stop { AppPause, LostDevice, WrongTapAndContinue };

struct StartCase {
    std::string name;
    int offsetMs;
    Stop stop;
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class PausedAtItsStart : public ::testing::TestWithParam<StartCase> {};

// Within the output's delay after the start nothing has been heard yet, so the song stops at 0; it is
// held there, not over, and the touch that ends the pause plays it on.
TEST_P(PausedAtItsStart, TheSongGoesOnWhenThePauseEnds) {
    const StartCase& c = GetParam();
    PlayFieldWorld world(heardLate(c.offsetMs));
    catalog::GameStats::setAudioOffsetMs(c.offsetMs);
    world.open();
    setDiamonds(3);
    world.autoplay({.atOffer = app::OfferChoice::Diamonds});
    world.runUntil([&] { return song(world).isPlaying(); }, 2);
    if (c.stop == Stop::AppPause) {
        world.runner().pauseApp();
        world.frames(1);
        world.runner().resumeApp();
    } else if (c.stop == Stop::LostDevice) {
        world.runner().loseSoundDevice("Speakers");
        world.frames(1);
    } else {
        world.tapBesideLowestTile();
        world.frames(1);
        ASSERT_TRUE(RectangleParent::isGameOver);
    }
    ASSERT_FALSE(song(world).isPlaying());
    EXPECT_EQ(song(world).time(), 0.0f);

    world.runUntil([&] { return song(world).isPlaying(); }, 5);
    world.seconds(1);
    // A second on, less the output's delay before anything is heard.
    EXPECT_NEAR(song(world).time(), 1.0 - c.offsetMs / 1000.0, 2.0 / 60);
    EXPECT_FALSE(world.field().isGameOverAlready);
}

INSTANTIATE_TEST_SUITE_P(InTheOutputsDelay, PausedAtItsStart,
                         ::testing::Values(StartCase{"AppPauseAt40ms", 40, Stop::AppPause},
                                           StartCase{"AppPauseAt300ms", 300, Stop::AppPause},
                                           StartCase{"LostDeviceAt40ms", 40, Stop::LostDevice},
                                           StartCase{"WrongTapAndContinueAt40ms", 40, Stop::WrongTapAndContinue},
                                           StartCase{"WrongTapAndContinueAt300ms", 300, Stop::WrongTapAndContinue}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

struct PausesCase {
    std::string name;
    int offsetMs;
    double spacing;  // song seconds between the pauses; 0 pauses again in the hold after each resume
};
void PrintTo(const PausesCase& c, std::ostream* out) { *out << c.name; }

class ManyPauses : public ::testing::TestWithParam<PausesCase> {};

// Ten app pauses while a finger rests on the screen: each pause is ended by that finger in its own frame.
// The field takes what was heard before each pause and nothing while the song waits for the ear.
TEST_P(ManyPauses, TilesStayOnTheMusicThroughTenPausesWithAFingerHeld) {
    const PausesCase& c = GetParam();
    PlayFieldWorld world(heardLate(c.offsetMs));
    catalog::GameStats::setAudioOffsetMs(c.offsetMs);
    world.open();
    std::vector<double> at;
    for (int i = 0; i < 10; ++i) at.push_back(2.0 + c.spacing * i);
    app::AppPauses pauses(at);
    int pausesSeen = 0;
    world.engine().addSystem(engine::FramePhase::BeforeUpdate, [&] { pauses.beforeUpdates(world.engine()); });
    app::SyncMeter meter;
    world.engine().addSystem(engine::FramePhase::Late, [&] {
        if (world.field().isPause) ++pausesSeen;
        meter.observe(world.field(), world.song());
    });
    world.autoplay();
    // The finger goes down while the run starts, so that it is never judged as a tap.
    world.runUntil([&] { return world.field().isBtnStartPressed; }, 2);
    world.runner().press({world.laneCentre(0), -4.9f, 0}, 9);
    world.runUntil([&] { return world.field().flagShouldIncreaseCrown == 1; }, 20);

    EXPECT_EQ(pausesSeen, 0) << "the held finger ends every pause in its own frame";
    EXPECT_EQ(world.field().score, 40);
    EXPECT_GT(meter.summary().tiles, 30u);
    EXPECT_LT(meter.summary().p99, 1.0);
}

INSTANTIATE_TEST_SUITE_P(HeldFinger, ManyPauses,
                         ::testing::Values(PausesCase{"NoOffset", 0, 0.3}, PausesCase{"Offset40", 40, 0.3},
                                           PausesCase{"Offset300", 300, 0.3}, PausesCase{"Offset40InTheHold", 40, 0},
                                           PausesCase{"Offset300InTheHold", 300, 0}),
                         [](const ::testing::TestParamInfo<PausesCase>& info) { return info.param.name; });

struct BackUpCase {
    std::string name;
    int offsetMs;
    bool hitWhileBackingUp;
};
void PrintTo(const BackUpCase& c, std::ostream* out) { *out << c.name; }

class BackUp : public ::testing::TestWithParam<BackUpCase> {};

// The field backs up at 8 units a second for half a second after a miss, however the song's clock moves
// meanwhile: a hit in the back-up plays the song again, which the ear hears only after the delay.
TEST_P(BackUp, AMissBacksTheFieldUpFourUnits) {
    const BackUpCase& c = GetParam();
    PlayFieldWorld world(heardLate(c.offsetMs));
    catalog::GameStats::setAudioOffsetMs(c.offsetMs);
    world.open();
    gameplay::RectangleControl& field = world.field();
    world.autoplay({.missAfter = 5});
    world.runUntil([&] { return field.isGameOverAlready; }, 6);
    const float lostAt = field.transform().position().y;
    if (c.hitWhileBackingUp) {
        world.stopAutoplay();
        world.frames(3);
        const gameplay::MyRectObj behind = field.rectanglesExtra.at(1);
        const engine::Vec3 tile = behind.obj->transform().position();
        world.tap({tile.x + field.defaultWidth / 2, tile.y + field.defaultHeight / 2, 0});
        world.frames(2);
        ASSERT_TRUE(song(world).isPlaying());
    }
    world.runUntil([] { return RectangleParent::isGameOver; }, 1);
    EXPECT_NEAR(field.transform().position().y - lostAt, 4.0f, 8.0f / 60);
}

INSTANTIATE_TEST_SUITE_P(AfterAMiss, BackUp,
                         ::testing::Values(BackUpCase{"NoOffset", 0, false}, BackUpCase{"NoOffsetAndAHit", 0, true},
                                           BackUpCase{"Offset300", 300, false},
                                           BackUpCase{"Offset300AndAHit", 300, true}),
                         [](const ::testing::TestParamInfo<BackUpCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::testing
