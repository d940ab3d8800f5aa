#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/wall_clock.h"
#include "platform/headless/recording_system.h"

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::headless {

struct HeadlessOptions {
    float frameTime = 1.0f / 60;
    int screenWidth = 540;
    int screenHeight = 960;
    // The display the window sits on.
    int displayWidth = 1080;
    int displayHeight = 1920;
    // What the mixer renders is heard this much later, as through a sound card's buffer.
    int audioLatencyMs = 0;
    // The rate the mixer renders at, as a device's own.
    int audioRate = audio::defaultRate;
    // The engine's wall clock; the machine's steady clock when none is given.
    engine::WallClock* wallClock = nullptr;
};

// How long a run of frames may go on: `frames` of its own, and besides those the frames that wait on a
// download, which game time says nothing about, for at most `downloadWait` of the machine's clock.
struct RunBound {
    int frames;
    std::chrono::milliseconds downloadWait;
};

// Drives an engine without a window: every frame lasts exactly the fixed frame time, input comes
// from a script, and the mixer is pulled for frame time × the audio rate frames after each frame, so
// a run reproduces exactly. The window sizes the game asks of its screen take effect at the next frame.
class HeadlessRunner {
public:
    // The mixer may be null for runs without sound; given, it becomes the engine's mixer service.
    HeadlessRunner(engine::Engine& engine, audio::Mixer* mixer, HeadlessOptions options = {});

    // Runs one frame with the events queued since the last one.
    void frame();
    void frames(int count);
    // Runs frames until `done` holds or `maxFrames` have run; answers `done()`.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    // Runs frames until `done` holds or the bound is reached; answers `done()`. A frame that starts while
    // a request of the engine's web client is under way gives the transfer thread a moment of real time
    // and is counted against `downloadWait` (always on the machine's own clock), not against `frames`.
    bool runUntil(const std::function<bool()>& done, RunBound bound);
    // Runs frames until the engine asks to quit or `maxFrames` have run; answers whether it quit.
    bool runUntilQuit(int maxFrames);

    // Queues an event for the next frame.
    void queue(engine::InputEvent event);
    // A finger goes down, moves or lifts at a world point in the next frame.
    void press(engine::Vec3 world, int finger = 0);
    void move(engine::Vec3 world, int finger = 0);
    void release(engine::Vec3 world, int finger = 0);
    // A press in the next frame and its release in the frame after.
    void tap(engine::Vec3 world, int finger = 0);
    void pressKey(engine::Key key);
    void releaseKey(engine::Key key);
    // The app goes to the background or comes back in the next frame.
    void pauseApp();
    void resumeApp();
    // The sound device goes away in the next frame, and after it the output named `takingOver` is
    // opened in its place ("" when none could be, and the game plays silently), which the frame after hears.
    void loseSoundDevice(const std::string& takingOver);

    // A world point as the screen pixel the script touches.
    engine::Vec2 toScreen(engine::Vec3 world) const;
    // Hears each block of interleaved stereo frames the mixer renders, as a recorder on the output would.
    void setAudioTap(std::function<void(std::span<const float>)> tap) { audioTap_ = std::move(tap); }
    // Audio frames the mixer rendered so far.
    std::uint64_t audioFramesRendered() const { return audioFramesRendered_; }
    // Times a sound output was opened again after the device went away.
    int soundOutputReopens() const { return soundOutputReopens_; }
    const HeadlessOptions& options() const { return options_; }
    // The engine's screen service: what the game asked of the window.
    const RecordingScreen& screen() const { return screen_; }

private:
    void pullAudio();
    void resizeScreen(int width, int height);

    // Whether a frame now would wait on a download.
    bool awaitingDownload() const;

    engine::Engine& engine_;
    audio::Mixer* mixer_;
    engine::SteadyWallClock steadyClock_;
    HeadlessOptions options_;
    RecordingScreen screen_{options_.displayWidth, options_.displayHeight};
    std::size_t screenRequestsTaken_ = 0;
    std::vector<engine::InputEvent> queued_;
    std::vector<float> audioBuffer_;
    std::function<void(std::span<const float>)> audioTap_;
    double audioFramesOwed_ = 0;
    std::uint64_t audioFramesRendered_ = 0;
    std::optional<std::string> soundOutputTakingOver_;
    int soundOutputReopens_ = 0;
};

}  // namespace keyfall::headless
