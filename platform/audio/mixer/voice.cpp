#include "platform/audio/mixer/voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer/mix_state.h"

namespace keyfall::audio {

namespace {
// Stepping costs the same at any pitch, so the bound is only there for what no lap reaches humanly: 1.15
// to the 30th power, where a three-minute song lasts under three seconds.
constexpr float maxPitch = 64;
}  // namespace

Voice::~Voice() { mix_->release(state_); }

void Voice::setClip(std::shared_ptr<Clip> clip) {
    std::lock_guard lock(mix_->mutex);
    // The old clip leaves with `clip`, after the lock, so a last reference is not freed while rendering waits.
    std::swap(state_.clip, clip);
    state_.clipRate = state_.clip ? state_.clip->sampleRate() : defaultRate;
    state_.playing = false;
    state_.position = 0;
    state_.blockValid = false;
    state_.anchored = false;
}

std::shared_ptr<Clip> Voice::clip() const {
    std::lock_guard lock(mix_->mutex);
    return state_.clip;
}

void Voice::play() {
    std::lock_guard lock(mix_->mutex);
    if (!state_.clip || state_.playing) return;
    state_.playing = true;
    state_.blockValid = false;
    state_.heardFloor = state_.position;
    state_.playedFrom = state_.position;
    mix_->anchor(state_);
}

void Voice::pause() {
    const auto now = mix_->clock();
    std::lock_guard lock(mix_->mutex);
    // What was rendered but not yet heard plays again on resuming, so the song goes on from where it
    // was heard to stop.
    if (state_.playing) state_.position = mix_->heardAfterDelay(state_, now);
    state_.playing = false;
    state_.anchored = false;
    state_.blockValid = false;
}

void Voice::stop() {
    std::lock_guard lock(mix_->mutex);
    state_.playing = false;
    state_.position = 0;
    state_.blockValid = false;
    state_.anchored = false;
}

bool Voice::isPlaying() const {
    std::lock_guard lock(mix_->mutex);
    return state_.playing;
}

double Voice::heardFrames() const {
    const auto now = mix_->clock();
    std::lock_guard lock(mix_->mutex);
    return mix_->heardAfterDelay(state_, now);
}

double Voice::reallyHeardPosition() const {
    const auto now = mix_->clock();
    std::lock_guard lock(mix_->mutex);
    return mix_->reallyHeard(state_, now) / state_.clipRate;
}

void Voice::moveTo(double frames) {
    std::lock_guard lock(mix_->mutex);
    state_.position = frames;
    state_.heardFloor = frames;
    state_.playedFrom = frames;
    state_.blockValid = false;
    mix_->anchor(state_);
}

float Voice::position() const { return static_cast<float>(heardFrames() / state_.clipRate); }

void Voice::setPosition(float seconds) { moveTo(static_cast<double>(seconds) * state_.clipRate); }

int Voice::positionSamples() const { return static_cast<int>(std::floor(heardFrames())); }

void Voice::setPositionSamples(int samples) { moveTo(samples); }

float Voice::pitch() const {
    std::lock_guard lock(mix_->mutex);
    return state_.pitch;
}

void Voice::setPitch(float pitch) {
    std::lock_guard lock(mix_->mutex);
    if (std::isnan(pitch)) return;
    state_.pitch = std::clamp(pitch, 0.0f, maxPitch);
}

float Voice::volume() const {
    std::lock_guard lock(mix_->mutex);
    return state_.volume;
}

void Voice::setVolume(float volume) {
    std::lock_guard lock(mix_->mutex);
    state_.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool Voice::muted() const {
    std::lock_guard lock(mix_->mutex);
    return state_.muted;
}

void Voice::setMuted(bool muted) {
    std::lock_guard lock(mix_->mutex);
    state_.muted = muted;
}

}  // namespace keyfall::audio
