/*
 * Drives an engine through HeadlessRunner, without a real screen or sound device, and checks what
 * reaches the game on each frame. Touches, keys, pauses and device losses are scripted between
 * frames, and a probe component logs them in the order they arrive. The audio tests attach a mixer
 * and check that each frame pulls as much sound as its frame time covers.
 */
#include "platform/headless/headless_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/clips/clip.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"

namespace keyfall::headless {
namespace {

using engine::Vec3;

// Notes the touches it sees each frame, as "phase@x,y" with world coordinates.
class TouchLog : public engine::Component {
public:
    void update() override {
        for (const engine::Touch& t : input().touches()) {
            // World coordinates are rounded to the nearest whole number, so a small float error in
            // the conversion from screen to world does not change the logged text.
            Vec3 w = camera().screenToWorldPoint({t.position.x, t.position.y, 10});
            seen.push_back(std::to_string(static_cast<int>(t.phase)) + "@" +
                           std::to_string(static_cast<int>(std::lround(w.x))) + "," +
                           std::to_string(static_cast<int>(std::lround(w.y))));
        }
        if (input().keyDown(engine::Key::D)) seen.push_back("key d");
    }
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }
    std::vector<std::string> seen;
};

TEST(HeadlessRunner, ScriptedTouchesArriveAtWorldPoints) {
    engine::Engine engine;
    HeadlessRunner runner(engine, nullptr);
    auto& log = engine.scene().createObject("probe").addComponent<TouchLog>();
    // One tap covers two frames: phase 0 in the first and phase 3 in the second, both at the same
    // point.
    runner.tap({1, -2, 0});
    runner.frame();
    runner.frame();
    runner.pressKey(engine::Key::D);
    runner.pauseApp();
    runner.frame();
    // The key was pressed before the pause yet is logged after it, because update() sees it only
    // when the next frame runs. That entry also shows that update() still runs after pauseApp().
    EXPECT_EQ(log.seen, (std::vector<std::string>{"0@1,-2", "3@1,-2", "paused", "key d"}));
}

// A lost sound device reaches the game as an app pause that is over at once, and the name of the
// output in its place comes in the next frame, for that frame alone.
TEST(HeadlessRunner, ALostSoundDeviceIsAPauseAndNamesTheOutputForOneFrame) {
    engine::Engine engine;
    HeadlessRunner runner(engine, nullptr);
    auto& log = engine.scene().createObject("probe").addComponent<TouchLog>();
    std::vector<std::optional<std::string>> named;
    // Samples the input once per frame, so the list has one entry for each of the five frames
    // below.
    engine.addSystem(engine::FramePhase::BeforeUpdate, [&] { named.push_back(engine.input().soundOutputChange()); });
    runner.loseSoundDevice("USB Headset");
    runner.frame();
    EXPECT_EQ(runner.soundOutputReopens(), 1);
    runner.frame();
    runner.frame();
    // An empty name is still a report: the last frame must give "" and not nullopt.
    runner.loseSoundDevice("");
    runner.frame();
    runner.frame();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"paused", "resumed", "paused", "resumed"}));
    // Each loss shows nothing in the first frame after it and the name in the second; the third
    // frame is back to nullopt.
    EXPECT_EQ(named,
              (std::vector<std::optional<std::string>>{std::nullopt, "USB Headset", std::nullopt, std::nullopt, ""}));
    EXPECT_EQ(runner.soundOutputReopens(), 2);
}

// The buffer holds one float per channel for each frame, hence the multiplication by mixChannels.
std::shared_ptr<audio::Clip> silence(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * audio::defaultRate);
    return std::make_shared<audio::Clip>("silence", std::vector<float>(frames * audio::mixChannels, 0.0f));
}

struct PullCase {
    float frameTime;
    int frames;
    // Counted per channel, not per float in the buffer: one second is 44100 whatever the channel
    // count.
    std::int64_t expectedSamples;
};

void PrintTo(const PullCase& c, std::ostream* os) { *os << c.frames << " frames of " << c.frameTime << " s"; }

class AudioPull : public ::testing::TestWithParam<PullCase> {};

TEST_P(AudioPull, MovesTheSongByFrameTimeTimes44100) {
    const PullCase c = GetParam();
    engine::Engine engine;
    audio::Mixer mixer;
    HeadlessRunner runner(engine, &mixer, {c.frameTime});
    std::unique_ptr<audio::Voice> song = mixer.createVoice();
    // Ten seconds is longer than any case runs, so the song cannot end before its position is
    // read.
    song->setClip(silence(10));
    song->play();
    runner.frames(c.frames);
    EXPECT_EQ(runner.audioFramesRendered(), static_cast<std::uint64_t>(c.expectedSamples));
    // The voice must have moved by exactly what was rendered. Frame times such as 1/60 and 0.1 are
    // not exact as floats, yet no sample may be lost or gained over the run.
    EXPECT_EQ(song->positionSamples(), c.expectedSamples);
}

// The expected counts are frames x frame time x 44100: one frame at 1/60 s gives 735 and sixty
// give 44100, 45 frames of 980 give 44100, and three of 4410 give 13230.
INSTANTIATE_TEST_SUITE_P(FrameTimes, AudioPull,
                         ::testing::Values(PullCase{1.0f / 60, 60, 44100}, PullCase{1.0f / 60, 1, 735},
                                           PullCase{1.0f / 45, 45, 44100}, PullCase{0.1f, 3, 13230}));

}  // namespace
}  // namespace keyfall::headless
