#include "platform/headless/headless_runner.h"

#include <cmath>
#include <thread>
#include <utility>

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/net/web_client.h"

namespace keyfall::headless {

HeadlessRunner::HeadlessRunner(engine::Engine& engine, audio::Mixer* mixer, HeadlessOptions options)
    : engine_(engine), mixer_(mixer), options_(options) {
    engine_.setScreenSize(options_.screenWidth, options_.screenHeight);
    if (mixer_) {
        mixer_->setOutputRate(options_.audioRate);
        mixer_->setUnreportedLatency(options_.audioLatencyMs / 1000.0);
        engine_.services().provide<audio::Mixer>(*mixer_);
    }
    engine_.services().provide<system::Screen>(screen_);
    engine_.services().provide<engine::WallClock>(options_.wallClock ? *options_.wallClock : steadyClock_);
}

void HeadlessRunner::frame() {
    std::vector<engine::InputEvent> events;
    // Emptied before the engine runs, so an event queued during the frame waits for the next one.
    events.swap(queued_);
    if (auto request = engine_.takeResolutionRequest()) resizeScreen(request->width, request->height);
    // The list only grows here, so the count taken tells whether anything new was asked. Of
    // several new requests just the last is applied, and it overrides the engine's own resolution
    // request above.
    if (screen_.requests.size() > screenRequestsTaken_) {
        screenRequestsTaken_ = screen_.requests.size();
        const RecordingScreen::Request& request = screen_.requests.back();
        if (request.fullScreen) {
            // Full screen takes the display's size; the width and height in the request are
            // ignored.
            resizeScreen(options_.displayWidth, options_.displayHeight);
        } else {
            resizeScreen(request.width, request.height);
        }
    }
    engine_.frame(options_.frameTime, events);
    // Runs after the engine's frame, so the loss is heard first and the replacement in a later
    // frame. An empty name still counts as a value here, and the exchange clears it so that one
    // loss is counted once.
    if (soundOutputTakingOver_) {
        ++soundOutputReopens_;
        engine_.queueInput(engine::InputEvent::soundOutputChanged(*std::exchange(soundOutputTakingOver_, {})));
    }
    pullAudio();
}

void HeadlessRunner::resizeScreen(int width, int height) {
    options_.screenWidth = width;
    options_.screenHeight = height;
    engine_.setScreenSize(width, height);
}

void HeadlessRunner::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is asked before each frame, so one that already holds runs none. It is asked
    // once more for the answer and must bear repeated calls.
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, RunBound bound) {
    using Clock = std::chrono::steady_clock;
    Clock::duration waited{};
    int counted = 0;
    while (!done() && counted < bound.frames && waited < bound.downloadWait) {
        if (!awaitingDownload()) {
            ++counted;
            frame();
            continue;
        }
        const Clock::time_point start = Clock::now();
        frame();
        // Frames at full speed would take the transfer thread's core on a busy machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        waited += Clock::now() - start;
    }
    return done();
}

bool HeadlessRunner::awaitingDownload() const {
    const net::WebClient* web = engine_.services().find<net::WebClient>();
    return web != nullptr && web->busy();
}

bool HeadlessRunner::runUntilQuit(int maxFrames) {
    return runUntil([this] { return engine_.quitRequested(); }, maxFrames);
}

void HeadlessRunner::queue(engine::InputEvent event) { queued_.push_back(std::move(event)); }

void HeadlessRunner::press(engine::Vec3 world, int finger) {
    queue(engine::InputEvent::pointerDown(finger, toScreen(world)));
}

void HeadlessRunner::move(engine::Vec3 world, int finger) {
    queue(engine::InputEvent::pointerMove(finger, toScreen(world)));
}

void HeadlessRunner::release(engine::Vec3 world, int finger) {
    queue(engine::InputEvent::pointerUp(finger, toScreen(world)));
}

void HeadlessRunner::tap(engine::Vec3 world, int finger) {
    // Input keeps a lift that comes in the frame of its press for the following frame.
    press(world, finger);
    release(world, finger);
}

void HeadlessRunner::pressKey(engine::Key key) { queue(engine::InputEvent::keyDown(key)); }

void HeadlessRunner::releaseKey(engine::Key key) { queue(engine::InputEvent::keyUp(key)); }

void HeadlessRunner::pauseApp() { queue(engine::InputEvent::pause()); }

void HeadlessRunner::resumeApp() { queue(engine::InputEvent::resume()); }

void HeadlessRunner::loseSoundDevice(const std::string& takingOver) {
    soundOutputTakingOver_ = takingOver;
    queue(engine::InputEvent::soundOutputLost());
}

engine::Vec2 HeadlessRunner::toScreen(engine::Vec3 world) const {
    return engine_.camera().worldToScreenPoint(world).xy();
}

void HeadlessRunner::pullAudio() {
    if (!mixer_) return;
    audioFramesOwed_ += static_cast<double>(options_.frameTime) * options_.audioRate;
    auto frames = static_cast<std::size_t>(std::floor(audioFramesOwed_));
    audioFramesOwed_ -= static_cast<double>(frames);
    audioBuffer_.resize(frames * audio::mixChannels);
    mixer_->render(audioBuffer_.data(), frames);
    audioFramesRendered_ += frames;
    if (audioTap_) audioTap_(audioBuffer_);
}

}  // namespace keyfall::headless
