#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "app/automation/sync_meter.h"
#include "catalog/game_stats.h"
#include "platform/audio/mixer/audio_source.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

constexpr int latencyMs = 40;

// Single tiles every 0.4 s from the second second, through a device that is heard 40 ms late.
WorldSetup lateDevice(int tiles = 16, int rate = 44100) {
    WorldSetup setup;
    setup.audioRate = rate;
    setup.notes = evenNotes(tiles, 2.0, 0.4);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    setup.audioLatencyMs = latencyMs;
    return setup;
}

audio::AudioSource& song(PlayFieldWorld& world) { return *world.song().audioCom; }

// The clock the field follows and the one the player hears, read after every frame while the song plays.
struct ClockTrace {
    double lastFollowed = -1;
    double lastHeard = -1;
    bool ranBack = false;

    void watch(PlayFieldWorld& world) {
        world.engine().addSystem(engine::FramePhase::Late, [this, &world] {
            if (!song(world).isPlaying()) return;
            const double followed = song(world).time();
            const double heard = song(world).reallyHeardTime();
            if (followed < lastFollowed || heard < lastHeard) ranBack = true;
            lastFollowed = followed;
            lastHeard = heard;
        });
    }
};

TEST(HeardClock, TrailsWhatWasRenderedByTheLatencyAndAGrowingOffsetHoldsItInsteadOfRunningItBack) {
    PlayFieldWorld world(lateDevice());
    world.open();
    ClockTrace trace;
    trace.watch(world);
    world.autoplay();
    world.runUntil([&] { return song(world).isPlaying() && song(world).time() > 1.0f; }, 5);

    // Nothing reports the delay, so the field runs ahead of the ear by all of it.
    EXPECT_NEAR(song(world).time() - song(world).reallyHeardTime(), latencyMs / 1000.0, 1e-4);

    // A calibration saved mid-song counts from the next frame and brings the two together without a
    // step back: the field waits for the ear.
    const double before = song(world).time();
    catalog::GameStats::setAudioOffsetMs(latencyMs);
    world.frames(1);
    EXPECT_GE(song(world).time(), before);
    EXPECT_LT(song(world).time(), before + 0.001);
    world.seconds(0.2);
    EXPECT_NEAR(song(world).time(), song(world).reallyHeardTime(), 1e-4);
    world.seconds(2);
    EXPECT_FALSE(trace.ranBack);
    EXPECT_GT(trace.lastHeard, 3.0);
}

TEST(HeardClock, AnAppPauseStopsTheSongWhereItWasHeardAndGoesOnFromThere) {
    PlayFieldWorld world(lateDevice());
    catalog::GameStats::setAudioOffsetMs(latencyMs);
    world.open();
    ClockTrace trace;
    trace.watch(world);
    world.autoplay();
    world.runUntil([&] { return song(world).isPlaying() && song(world).time() > 1.5f; }, 5);
    world.stopAutoplay();

    const double heardAtPause = song(world).reallyHeardTime();
    world.runner().pauseApp();
    world.frames(1);
    ASSERT_FALSE(song(world).isPlaying());
    // Stopped where it was heard, not where it was rendered 40 ms ahead.
    const double stoppedAt = song(world).time();
    EXPECT_NEAR(stoppedAt, heardAtPause, 1.0 / 60 + 1e-4);
    world.runner().resumeApp();
    world.seconds(1);
    EXPECT_EQ(song(world).time(), stoppedAt);

    world.tap({0, 4.5f, 0});
    world.frames(1);
    ASSERT_TRUE(song(world).isPlaying());
    world.seconds(0.5);
    // Half a second after the touch the ear is half a second on from where the song stopped, less the
    // device's delay: nothing was skipped or heard twice.
    const double sinceResume = song(world).reallyHeardTime() - stoppedAt;
    EXPECT_NEAR(sinceResume, 0.5 - latencyMs / 1000.0, 1.0 / 60 + 1e-4);
    EXPECT_NEAR(song(world).time(), song(world).reallyHeardTime(), 1e-4);
    EXPECT_FALSE(trace.ranBack);
}

struct SyncCase {
    std::string name;
    int offsetMs;
    int lapsBefore;  // completed laps before the tiles are measured
    double leastMs;
    double mostMs;
    int rate = 44100;
};
void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

class HeardSync : public ::testing::TestWithParam<SyncCase> {};

// The tiles arrive on the music as heard: late by the device's delay without an offset, on it with a
// matching one, at the song's own pitch and at the faster pitches of later laps (seven times as fast at
// the fifteenth), and on a device that runs at another rate than the song was decoded at.
TEST_P(HeardSync, TilesCrossTheHitLineWhenTheirNoteIsHeard) {
    const SyncCase& c = GetParam();
    PlayFieldWorld world(lateDevice(10, c.rate));
    catalog::GameStats::setAudioOffsetMs(c.offsetMs);
    world.open();
    app::SyncMeter meter;
    world.engine().addSystem(engine::FramePhase::Late, [&] { meter.observe(world.field(), world.song()); });
    world.autoplay();
    if (c.lapsBefore > 0) {
        world.runUntil([&] { return world.field().flagShouldIncreaseCrown == c.lapsBefore; }, 20.0 * c.lapsBefore);
        const double lapPitch = std::pow(1.15, c.lapsBefore);
        EXPECT_NEAR(song(world).pitch(), lapPitch, lapPitch * 1e-5);
        EXPECT_NEAR(world.field().speed, 10 * song(world).pitch(), lapPitch * 1e-4)
            << "the field and the song keep one speed";
        meter = app::SyncMeter();
    }
    world.runUntil([&] { return meter.summary().tiles >= 8; }, 10);

    const app::SyncMeter::Summary summary = meter.summary();
    EXPECT_GE(summary.p50, c.leastMs);
    EXPECT_LE(summary.max, c.mostMs);
}

INSTANTIATE_TEST_SUITE_P(
    LateDevice, HeardSync,
    ::testing::Values(SyncCase{"NoOffset", 0, 0, latencyMs - 1.0, latencyMs + 1.0},
                      SyncCase{"MatchingOffset", latencyMs, 0, 0, 1.0},
                      SyncCase{"NoOffsetAfterALap", 0, 1, latencyMs - 1.0, latencyMs + 1.0},
                      SyncCase{"MatchingOffsetAfterALap", latencyMs, 1, 0, 1.0},
                      SyncCase{"MatchingOffsetInLap11", latencyMs, 10, 0, 1.0},
                      SyncCase{"MatchingOffsetInLap15", latencyMs, 14, 0, 1.0},
                      SyncCase{"NoOffsetOnA48kDevice", 0, 0, latencyMs - 1.0, latencyMs + 1.0, 48000},
                      SyncCase{"MatchingOffsetAfterALapOnA48kDevice", latencyMs, 1, 0, 1.0, 48000}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::testing
