/*
 * Tests that a loaded timeline follows the song its audio source plays and hands its events to
 * subscribers in the right frame. The player gives the timeline's clip to the source, the mixer
 * moves the voice on, and the engine's step brings the timeline up to the new position. Passed
 * events reach the callbacks that subscribed to their track by name. Callbacks record the
 * fixture's frame count, so expected values can be worked out by hand from 735 samples a frame.
 */
#include "platform/audio/music/music_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/music/timeline_package.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "tests/audio/test_clips.h"

namespace keyfall::audio {
namespace {

constexpr float frameTime = 1 / 60.0f;
// One frame of game time holds 44100 / 60 = 735 audio frames, which keeps the engine's clock and
// the voice's position in step.
constexpr std::size_t framesPerFrame = 735;

// A song object with an audio source and a music player in a real engine, run as the headless
// backend does: each frame the mixer renders a frame's worth of audio, then the engine steps.
class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        engine_.log().setEcho(false);
        engine_.services().provide(mixer_);
        engine_.services().provide(package_);
        engine::Object& song = engine_.scene().createObject("Song");
        source_ = &song.addComponent<AudioSource>();
        player_ = &song.addComponent<MusicPlayer>();
    }

    // Each start becomes one event on the track "Notes". The sample rate is the timeline's own, so
    // it may differ from the clip's.
    std::shared_ptr<Timeline> makeTimeline(std::size_t clipFrames, std::vector<int> starts, int sampleRate = 44100) {
        std::vector<TimelineEvent> events;
        for (int start : starts) events.push_back({start});
        return std::make_shared<Timeline>("Song", testing::constantClip(0.5f, clipFrames), sampleRate,
                                          std::vector<TimelineTrack>{{"Notes", events}});
    }

    // Frame numbers count from 1, as the engine's frame counter does.
    void step() {
        // Counting first lets a callback that runs inside engine_.frame see the number of the
        // current frame. Rendering before the engine steps means the player sees the position this
        // frame's audio has reached.
        ++frame_;
        mixer_.render(audio_.data(), framesPerFrame);
        engine_.frame(frameTime);
    }

    engine::Engine engine_;
    Mixer mixer_;
    TimelinePackage package_;
    AudioSource* source_ = nullptr;
    MusicPlayer* player_ = nullptr;
    std::vector<float> audio_ = std::vector<float>(framesPerFrame * 2);
    int frame_ = 0;
};

TEST_F(MusicPlayerTest, LoadingGivesTheClipAndWaitsAtTheStartSample) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {});
    player_->load(timeline, 1000);
    EXPECT_EQ(source_->clip(), timeline->sourceClip());
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->timeSamples(), 1000);
    EXPECT_EQ(player_->timeline(), timeline);
    ASSERT_EQ(package_.loaded().size(), 1u);
    EXPECT_EQ(package_.loaded().front(), timeline);
    step();
    EXPECT_EQ(source_->timeSamples(), 1000);
    EXPECT_EQ(timeline->latestSampleTime(), 1000);

    player_->load(makeTimeline(44100, {}), 0, true);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(package_.loaded().front(), timeline) << "the first loaded stays first";
}

TEST_F(MusicPlayerTest, TheLatestSampleTimeFollowsTheVoice) {
    // The clip lasts 7450 frames, so the five steps below end at 3675, and the replay runs out in
    // its eleventh step, which has just 100 frames left to render.
    std::shared_ptr<Timeline> timeline = makeTimeline(10 * framesPerFrame + 100, {});
    player_->load(timeline);
    source_->play();
    for (int i = 0; i < 5; ++i) {
        step();
        EXPECT_EQ(timeline->latestSampleTime(), source_->timeSamples());
        EXPECT_EQ(timeline->latestSampleTime(), frame_ * static_cast<int>(framesPerFrame));
    }
    source_->stop();
    step();
    EXPECT_EQ(timeline->latestSampleTime(), 0) << "after a stop";

    source_->play();
    while (source_->isPlaying()) step();
    EXPECT_EQ(timeline->latestSampleTime(), 0) << "after the clip's end";
}

TEST_F(MusicPlayerTest, TheLatestSampleTimeCountsInTheTimelinesRate) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {}, 22050);
    player_->load(timeline, 2205);
    // 2205 samples at 22050 a second are 0.1 s, which is 4410 at the clip's 44100. After one step
    // the voice stands at 5145, and halving that in integers gives 2572.
    EXPECT_EQ(source_->timeSamples(), 4410);
    source_->play();
    step();
    EXPECT_EQ(timeline->latestSampleTime(), (4410 + 735) / 2);
}

TEST_F(MusicPlayerTest, TheLeadInBeforeTheClipCountsAsTheStart) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {});
    player_->load(timeline);
    // One second before the clip is about -44100 samples and a step adds 735, so the position is
    // still negative when the timeline reports 0.
    source_->setTime(-1.0f);
    source_->play();
    step();
    EXPECT_LT(source_->timeSamples(), 0);
    EXPECT_EQ(timeline->latestSampleTime(), 0);
}

TEST_F(MusicPlayerTest, DeliversEachEventInTheFrameThePositionPassesIt) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {0, 734, 735, 2000, 2001, 5000});
    std::vector<std::pair<int, int>> delivered;  // frame, start sample
    package_.subscribe("Notes", [&](const Timeline& t, const TimelineEvent& e) {
        EXPECT_EQ(&t, timeline.get());
        delivered.emplace_back(frame_, e.startSample);
    });
    package_.subscribe("OtherTrack", [&](const Timeline&, const TimelineEvent&) { ADD_FAILURE() << "wrong track"; });
    player_->load(timeline);
    step();
    EXPECT_TRUE(delivered.empty()) << "nothing passes while the song waits";
    source_->play();
    for (int i = 0; i < 8; ++i) step();
    // The song starts in frame 2, which covers samples 0 to 734, so an event at 735 belongs to
    // frame 3. Frame 4 ends at 2205 and takes 2000 and 2001; frame 8 runs from 4410 to 5145 and
    // takes 5000.
    const std::vector<std::pair<int, int>> expected = {{2, 0}, {2, 734}, {3, 735}, {4, 2000}, {4, 2001}, {8, 5000}};
    EXPECT_EQ(delivered, expected);
}

TEST_F(MusicPlayerTest, DelayedDeliveriesWaitAndCanBeDropped) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {100, 1000});
    std::vector<std::pair<int, int>> delivered;
    package_.subscribe(
        "Notes", [&](const Timeline&, const TimelineEvent& e) { delivered.emplace_back(frame_, e.startSample); }, 0.1);
    player_->load(timeline);
    source_->play();
    for (int i = 0; i < 10; ++i) step();
    // Passed in frames 1 and 2; delivered once 0.1 s (six frames) of game time has gone by.
    const std::vector<std::pair<int, int>> expected = {{7, 100}, {8, 1000}};
    EXPECT_EQ(delivered, expected);

    delivered.clear();
    source_->stop();
    step();
    source_->play();
    step();
    // The replay passes sample 100 in frame 12, and this call drops its waiting delivery. Sample
    // 1000 passes in frame 13, after the drop, so it still arrives six frames later, in frame 19.
    package_.dropDelayedDeliveries(*timeline);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(delivered, (std::vector<std::pair<int, int>>{{19, 1000}})) << "the first event's delivery was dropped";
}

TEST_F(MusicPlayerTest, AnUnloadedTimelineDeliversNothing) {
    std::shared_ptr<Timeline> timeline = makeTimeline(44100, {100, 1000});
    int delivered = 0;
    package_.subscribe("Notes", [&](const Timeline&, const TimelineEvent&) { ++delivered; });
    player_->load(timeline);
    package_.unload(*timeline);
    EXPECT_TRUE(package_.loaded().empty());
    source_->play();
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(timeline->latestSampleTime(), source_->timeSamples()) << "the timeline still follows its song";
}

TEST_F(MusicPlayerTest, TheAudioSourceGivesItsVoiceBackWhenDestroyed) {
    source_->setClip(testing::constantClip(0.5f, 44100));
    source_->play();
    mixer_.render(audio_.data(), 16);
    EXPECT_EQ(audio_[0], 0.5f);
    engine_.scene().destroy(source_->object());
    engine_.frame(frameTime);
    // The render has to overwrite the 0.5 left in the buffer, so a zero shows that the voice no
    // longer sounds.
    mixer_.render(audio_.data(), 16);
    EXPECT_EQ(audio_[0], 0.0f);
}

}  // namespace
}  // namespace keyfall::audio
