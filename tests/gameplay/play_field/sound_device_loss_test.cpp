#include <gtest/gtest.h>

#include <string>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "services/toast_overlay.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

constexpr int latencyMs = 40;

audio::AudioSource& song(PlayFieldWorld& world) { return *world.song().audioCom; }

std::string toastShown(PlayFieldWorld& world) {
    const auto* toast = world.engine().scene().findComponent<services::ToastOverlay>();
    return toast == nullptr ? "" : toast->text();
}

struct LossCase {
    std::string name;
    std::string takingOver;  // the output opened in the lost one's place; "" for none
    std::string toast;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class SoundDeviceLoss : public ::testing::TestWithParam<LossCase> {};

// The device goes in mid-run: the run pauses as when the app goes away, the output is opened again,
// the player is told, and a touch takes the song on from where it was heard without a step back.
TEST_P(SoundDeviceLoss, PausesTheRunReopensTellsThePlayerAndResumesWhereTheSongWasHeard) {
    const LossCase& c = GetParam();
    WorldSetup setup;
    setup.notes = evenNotes(16, 2.0, 0.4);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    setup.audioLatencyMs = latencyMs;
    PlayFieldWorld world(setup);
    // Calibrated, so that what the field follows is what the player hears.
    catalog::GameStats::setAudioOffsetMs(latencyMs);
    world.open();
    double lastHeard = -1;
    bool ranBack = false;
    world.engine().addSystem(engine::FramePhase::Late, [&] {
        const double heard = song(world).time();
        if (heard < lastHeard) ranBack = true;
        lastHeard = heard;
    });
    world.autoplay();
    world.runUntil([&] { return song(world).isPlaying() && song(world).time() > 1.5f; }, 5);
    world.stopAutoplay();
    EXPECT_EQ(toastShown(world), "");

    const double heardBefore = song(world).reallyHeardTime();
    world.runner().loseSoundDevice(c.takingOver);
    world.frames(1);
    ASSERT_FALSE(song(world).isPlaying());
    EXPECT_EQ(world.runner().soundOutputReopens(), 1);
    world.frames(1);
    EXPECT_EQ(toastShown(world), c.toast);
    EXPECT_TRUE(world.field().isPause);
    const double stoppedAt = song(world).time();
    EXPECT_NEAR(stoppedAt, heardBefore, 1.0 / 60 + 1e-4) << "stopped where it was heard, not where it was rendered";
    world.seconds(2);
    EXPECT_EQ(song(world).time(), stoppedAt) << "the field waits for the player";
    EXPECT_FALSE(gameplay::RectangleParent::isGameOver);

    world.tap({0, 4.5f, 0});
    world.frames(1);
    ASSERT_TRUE(song(world).isPlaying());
    world.seconds(0.5);
    EXPECT_GT(song(world).time(), stoppedAt + 0.4);
    EXPECT_FALSE(ranBack);
    EXPECT_EQ(world.runner().soundOutputReopens(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlayField, SoundDeviceLoss,
    ::testing::Values(
        LossCase{"AnotherDeviceTakesOver", "USB Headset", "The sound device was disconnected; playing on USB Headset"},
        LossCase{"NoDeviceIsLeft", "", "The sound device was disconnected; no sound device, the game plays silently"}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::testing
