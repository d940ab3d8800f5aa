/*
 * Moves a steady clock by hand and checks what a voice and its mixer report as heard between two
 * device blocks. callback() hands a block over at the current time, wait() moves only the time,
 * and the test then reads the position in samples or seconds. A block counts as starting to play
 * when it is handed over, so the reading runs from the block's start with the clock and is held at
 * its end until the next one. The clip and, in all but one test, the output run at 44,100 Hz, so
 * 10 ms is 441 frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"
#include "tests/audio/test_clips.h"

namespace keyfall::audio {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A mixer on a clock that the test moves, with one voice playing a long clip.
class DeviceClock : public ::testing::Test {
protected:
    // The clip lasts 60 s, so no test reaches its end by accident; the one about a clip's end sets
    // a short clip of its own.
    void SetUp() override {
        voice_->setClip(testing::constantClip(0.5f, 44100 * 60));
        voice_->play();
    }
    // Hands a device block over at the current time.
    void callback(std::size_t frames = 1024) {
        // Blocks are interleaved stereo, two floats to a frame, so 1024 frames need 2048 floats.
        block_.resize(frames * 2);
        mixer_.renderForDevice(block_.data(), frames);
    }
    void wait(Clock::duration d) { now_ += d; }
    static constexpr double framesIn(Clock::duration d) { return std::chrono::duration<double>(d).count() * 44100; }

    // Members are built in this order and destroyed in reverse. The mixer's clock reads now_, and
    // the voice comes from the mixer, so each must be declared after the one it depends on.
    Clock::time_point now_{};
    Mixer mixer_{[this] { return now_; }};
    std::unique_ptr<Voice> voice_ = mixer_.createVoice();
    std::vector<float> block_;
};

TEST_F(DeviceClock, MovesWithTimeBetweenCallbacksUpToTheBlockEnd) {
    callback();
    EXPECT_EQ(voice_->positionSamples(), 0) << "the block has only just been handed over";
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 441);
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 882);
    wait(10ms);
    // 1024 frames last about 23.2 ms. At 30 ms the clock alone would give 1323, which is past
    // anything handed over.
    EXPECT_EQ(voice_->positionSamples(), 1024) << "held at what has been rendered";
    callback();
    EXPECT_EQ(voice_->positionSamples(), 1024);
    wait(5ms);
    EXPECT_NEAR(voice_->position(), (1024 + framesIn(5ms)) / 44100, 1e-6);
}

TEST_F(DeviceClock, MovesAtTheVoicesPitch) {
    voice_->setPitch(1.15f);
    callback();
    wait(10ms);
    // 441 output frames at pitch 1.15 use 507.15 source frames, cut to 507. The hold at the
    // block's end scales alike: 1024 becomes 1177.
    EXPECT_EQ(voice_->positionSamples(), static_cast<int>(441 * 1.15f));
    wait(1s);
    EXPECT_EQ(voice_->positionSamples(), static_cast<int>(1024 * 1.15f));
}

// The device's buffer and the player's offset are heard late: the position trails what was handed over
// by both, at the voice's pitch, holds at the start until the first sound is heard, and a pause keeps
// what was heard.
TEST_F(DeviceClock, TrailsTheHandedOverSoundByTheReportedLatencyAndTheOffset) {
    mixer_.setOutputLatency(512.0 / 44100);
    mixer_.setPlayerOffset(0.010);
    voice_->setPitch(1.15f);
    callback(512);
    wait(10ms);
    // The delay is 512 frames of latency plus 441 of offset, 953 in all. Only 441 have played
    // after 10 ms, so the difference is negative and the position is held at 0.
    EXPECT_EQ(voice_->position(), 0.0f) << "nothing is heard yet";
    callback(512);
    callback(512);
    wait(5ms);
    // Two blocks of 512 lie before the third, which has played for 5 ms, or 220.5 frames. That
    // makes 1244.5 - 953 = 291.5 output frames heard, about 335 source frames at pitch 1.15.
    const double handedOver = 1024 * 1.15 + framesIn(5ms) * 1.15;
    const double delay = (512 + framesIn(10ms)) * 1.15;
    EXPECT_NEAR(voice_->position() * 44100.0, handedOver - delay, 0.5);
    const float heard = voice_->position();
    voice_->pause();
    EXPECT_EQ(voice_->position(), heard);
}

TEST_F(DeviceClock, NeverRunsBackwardsWhenCallbacksJitter) {
    // Callbacks late, early and doubled up, read every frame of a 60 Hz game.
    const std::vector<Clock::duration> callbackGaps = {23ms, 30ms, 15ms, 1ms, 40ms, 23ms, 5ms, 23ms, 46ms, 0ms, 23ms};
    Clock::time_point start = now_;
    Clock::time_point nextCallback = now_;
    double previous = -1;
    std::size_t gap = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Clock::time_point frameTime = start + frame * 16667us;
        // Each callback due by this frame runs at its own time, then the clock goes on to the
        // frame. A gap of 0 ms hands over two blocks at one instant. The gaps add up to 229 ms, so
        // the 60 frames go through the list about four times.
        while (nextCallback <= frameTime) {
            now_ = nextCallback;
            callback();
            nextCallback += callbackGaps[gap++ % callbackGaps.size()];
        }
        now_ = frameTime;
        const double read = voice_->positionSamples();
        // Equal readings are allowed: when a callback is late the position waits at the end of the
        // block.
        EXPECT_GE(read, previous) << "frame " << frame;
        previous = read;
    }
}

TEST_F(DeviceClock, ASetPositionMovesOnFromTheMomentItWasSet) {
    callback();
    wait(10ms);
    voice_->setPositionSamples(30000);
    EXPECT_EQ(voice_->positionSamples(), 30000);
    wait(10ms);
    // The position moves on by 441 although no block has been rendered since it was set; the clock
    // carries it within the block already handed over.
    EXPECT_EQ(voice_->positionSamples(), 30441);
    callback();
    EXPECT_EQ(voice_->positionSamples(), 30441) << "the next block goes on from there";
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 30882);

    voice_->stop();
    EXPECT_EQ(voice_->positionSamples(), 0);
}

TEST_F(DeviceClock, PlayingAgainWhilePlayingChangesNothing) {
    callback();
    wait(10ms);
    voice_->play();
    // Starting over would read 0 here.
    EXPECT_EQ(voice_->positionSamples(), 441);
}

TEST_F(DeviceClock, APausedVoiceKeepsWhatWasHeardAndGoesOnFromThere) {
    callback();
    wait(10ms);
    voice_->pause();
    EXPECT_EQ(voice_->positionSamples(), 441);
    wait(10ms);
    // This block is handed over while the voice is paused, so it holds none of the voice, and the
    // position must stay at 441.
    callback();
    EXPECT_EQ(voice_->positionSamples(), 441);
    voice_->play();
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 882) << "heard again from the moment it was started";
}

TEST_F(DeviceClock, AVoiceStartedBetweenCallbacksIsHeardFromThatMoment) {
    voice_->stop();
    callback();
    wait(5ms);
    voice_->play();
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 441);
    // The voice started 5 ms into the last block, too late to be in it, yet 10 ms have counted as
    // heard. The new block therefore reads the clip from frame 441, and the voice sounds from the
    // block's first sample.
    callback();
    EXPECT_EQ(voice_->positionSamples(), 441) << "the block skips what was not played in time";
    EXPECT_NEAR(block_[2 * 0], 0.5f, 1e-6f);
    wait(10ms);
    EXPECT_EQ(voice_->positionSamples(), 882);
}

TEST_F(DeviceClock, AClipThatEndsInTheBlockReadsZero) {
    voice_->setClip(testing::constantClip(0.5f, 500));
    voice_->play();
    callback();
    wait(5ms);
    // After 5 ms only about 220 of the clip's 500 frames would have been heard, but the voice
    // stops as soon as the block that holds its end is rendered.
    EXPECT_FALSE(voice_->isPlaying());
    EXPECT_EQ(voice_->positionSamples(), 0);
}

TEST_F(DeviceClock, PlainRenderingIsNotInterpolated) {
    callback();
    block_.resize(735 * 2);
    mixer_.render(block_.data(), 735);
    wait(10ms);
    // render() counts its 735 frames at once and the 10 ms that follow add nothing, so the
    // position is 1759 straight away.
    EXPECT_EQ(voice_->positionSamples(), 1024 + 735);
}

TEST_F(DeviceClock, TheDeviceClockCountsThePlayedBlocksAndMovesWithTimeInTheLatest) {
    EXPECT_EQ(mixer_.deviceSeconds(), 0) << "nothing has been handed over";
    callback(1024);
    EXPECT_EQ(mixer_.deviceSeconds(), 0) << "the first block has only just begun to play";
    wait(10ms);
    EXPECT_NEAR(mixer_.deviceSeconds(), 0.010, 1e-9);
    wait(30ms);
    // 40 ms have passed, but the block lasts only about 23.2 ms.
    EXPECT_NEAR(mixer_.deviceSeconds(), 1024.0 / 44100, 1e-9) << "it stops at the end of the block";
    callback(512);
    EXPECT_NEAR(mixer_.deviceSeconds(), 1024.0 / 44100, 1e-9);
    wait(5ms);
    EXPECT_NEAR(mixer_.deviceSeconds(), 1024.0 / 44100 + 0.005, 1e-9);
    EXPECT_NEAR(voice_->position(), mixer_.deviceSeconds(), 1e-6) << "a voice at pitch 1 keeps step with it";
}

// A device opened again after the last went away may run at another rate: the clock and the song go
// on from where they were, in seconds, and the song counts its own frames at either rate.
TEST_F(DeviceClock, ADeviceOpenedAgainAtAnotherRateGoesOnFromWhereTheLastStopped) {
    voice_->setPitch(1.15f);
    callback(1024);
    callback(1024);
    // Both blocks are handed over at the same instant, and the clock still counts them in full:
    // 2048 frames, about 46.4 ms.
    const double before = 2048.0 / 44100;
    mixer_.setOutputRate(48000);
    callback(960);
    EXPECT_NEAR(mixer_.deviceSeconds(), before, 1e-9);
    EXPECT_NEAR(voice_->position(), before * 1.15, 1e-6);
    wait(10ms);
    EXPECT_NEAR(mixer_.deviceSeconds(), before + 0.010, 1e-9);
    EXPECT_NEAR(voice_->position(), (before + 0.010) * 1.15, 1e-6);
    callback(960);
    EXPECT_NEAR(mixer_.deviceSeconds(), before + 0.020, 1e-9) << "960 frames at 48 kHz last 20 ms";
    // Positions count the clip's frames at 44,100 Hz, whatever the device's rate: 2048 * 1.15 =
    // 2355.2, plus 20 ms at 1.15, 1014.3, gives about 3369.5.
    EXPECT_NEAR(voice_->positionSamples(), (before + 0.020) * 1.15 * 44100, 1);
}

}  // namespace
}  // namespace keyfall::audio
