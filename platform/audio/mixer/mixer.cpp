/*
 * Guards the shared mix state for the threads that control sound and the one that renders it, and
 * keeps the timing that turns device blocks into a smooth clock. Each device block first moves
 * anchored voices forward, then records their start, mixes, and records their end. Position and
 * time reads between callbacks interpolate within those records, so that order matters.
 */
#include "platform/audio/mixer/mixer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/audio/clips/clip_memory.h"
#include "platform/audio/mixer/voice.h"

namespace keyfall::audio {

Mixer::Mixer(Clock clock) : state_(std::make_shared<detail::MixState>(std::move(clock))) {}

std::unique_ptr<Voice> Mixer::createVoice() {
    auto voice = std::make_unique<detail::VoiceState>();
    detail::VoiceState& added = *voice;
    {
        std::lock_guard lock(state_->mutex);
        state_->voices.push_back(std::move(voice));
    }
    return std::unique_ptr<Voice>(new Voice(state_, added));
}

void Mixer::playOneShot(std::shared_ptr<const Clip> clip, float volume) {
    std::shared_ptr<const std::vector<float>> samples = clip ? clip->storedSamples() : nullptr;
    if (!samples || samples->empty()) return;
    // Samples of finished one-shots are freed here, after the lock, rather than on the audio thread.
    std::array<std::shared_ptr<const std::vector<float>>, maxOneShots> finished;
    // Destroyed before `finished`, which is declared above it, so the mutex is released before old
    // samples are freed.
    std::lock_guard lock(state_->mutex);
    auto& slots = state_->oneShots;
    for (std::size_t i = 0; i < maxOneShots; ++i) {
        if (!slots[i].playing) finished[i] = std::move(slots[i].samples);
    }
    auto slot = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return !s.playing; });
    if (slot == slots.end()) {
        slot = std::min_element(slots.begin(), slots.end(),
                                [](const auto& a, const auto& b) { return a.started < b.started; });
        finished[static_cast<std::size_t>(slot - slots.begin())] = std::move(slot->samples);
    }
    slot->samples = std::move(samples);
    // Rate and channel count are copied because the slot keeps the samples but not the clip; a
    // 24000 Hz clip on a 48000 Hz output then advances half a source frame per output frame.
    slot->sampleRate = clip->sampleRate();
    slot->channels = clip->channels();
    slot->position = 0;
    slot->volume = std::clamp(volume, 0.0f, 1.0f);
    slot->playing = true;
    slot->started = ++state_->oneShotsStarted;
}

void Mixer::setVolumes(float music, float effects) {
    std::lock_guard lock(state_->mutex);
    state_->musicVolume = std::clamp(music, 0.0f, 1.0f);
    state_->effectsVolume = std::clamp(effects, 0.0f, 1.0f);
}

void Mixer::render(float* out, std::size_t frames) {
    const detail::FreedMemoryKeptHere rendering;
    std::lock_guard lock(state_->mutex);
    state_->mix(out, frames);
    // Without a valid block, a voice that is not anchored reports its plain rendered position
    // instead of one that moves with time.
    for (auto& voice : state_->voices) voice->blockValid = false;
}

void Mixer::renderForDevice(float* out, std::size_t frames) {
    const detail::FreedMemoryKeptHere rendering;
    // Read before waiting for the lock, so a wait counts as time since the handover.
    const auto handedOver = state_->clock();
    std::lock_guard lock(state_->mutex);
    state_->deviceDriven = true;
    for (auto& voice : state_->voices) {
        if (voice->anchored && voice->playing) {
            // Skips what the voice would have played since it was started or moved.
            voice->position += std::max(std::chrono::duration<double>(handedOver - voice->anchor).count(), 0.0) *
                               voice->clipRate * voice->pitch;
        }
        voice->anchored = false;
        // Taken after the skip, so the block starts at the frame that is really mixed first.
        voice->blockStart = voice->position;
        voice->blockPitch = voice->pitch;
    }
    state_->mix(out, frames);
    for (auto& voice : state_->voices) {
        voice->blockEnd = voice->position;
        voice->blockValid = voice->playing;
    }
    state_->blockHandedOver = handedOver;
    // The previous block's length is added before it is overwritten: after three blocks of 480
    // frames at 48000 Hz, 0.02 s lie before the block and 0.01 s in it.
    state_->secondsBeforeBlock += state_->blockSeconds;
    state_->blockSeconds = static_cast<double>(frames) / state_->outputRate;
}

double Mixer::deviceSeconds() const {
    const auto now = state_->clock();
    std::lock_guard lock(state_->mutex);
    // The clamp holds the clock at the end of the block when the next callback is late: with 0.02
    // s before a 0.01 s block, it reads 0.024 after 4 ms and 0.03 after 50 ms.
    return state_->secondsBeforeBlock + std::clamp(state_->secondsSinceBlock(now), 0.0, state_->blockSeconds);
}

void Mixer::setOutputRate(int framesPerSecond) {
    // The rate is a divisor in the mix and in the block length, so zero must not get through.
    if (framesPerSecond <= 0)
        throw std::invalid_argument("an output rate of " + std::to_string(framesPerSecond) + " Hz");
    std::lock_guard lock(state_->mutex);
    state_->outputRate = framesPerSecond;
}

int Mixer::outputRate() const {
    std::lock_guard lock(state_->mutex);
    return state_->outputRate;
}

void Mixer::setOutputLatency(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->outputLatency = std::max(seconds, 0.0);
}

double Mixer::outputLatency() const {
    std::lock_guard lock(state_->mutex);
    return state_->outputLatency;
}

void Mixer::setUnreportedLatency(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->unreportedLatency = std::max(seconds, 0.0);
}

void Mixer::setPlayerOffset(double seconds) {
    std::lock_guard lock(state_->mutex);
    // Kept signed, since heardAfterDelay floors only the sum: a latency of 0.05 with an offset of
    // -0.02 delays by 0.03, and with -0.08 by 0.
    state_->playerOffset = seconds;
}

}  // namespace keyfall::audio
