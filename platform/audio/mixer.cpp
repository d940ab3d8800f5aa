/*
 * Sums song voices and one-shots into one block of samples while other calls start, add or remove
 * them. The voice list and the one-shot slots are guarded by a single mutex; mix takes no lock
 * itself and relies on render or renderForDevice holding it. A device block is also bracketed by
 * position snapshots, which give later position reads a start, an end and a time to work from.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/audio_format.h"
#include "platform/audio/voice.h"

namespace keyfall::audio {

Mixer::Mixer(Clock clock) : clock_(std::move(clock)) {}

Mixer::~Mixer() = default;

std::unique_ptr<Voice> Mixer::createVoice() {
    auto state = std::make_unique<detail::VoiceState>();
    // The reference stays good after the move into the list: the state lives on the heap, so a
    // growing vector moves only the pointer to it.
    detail::VoiceState& added = *state;
    {
        std::lock_guard lock(mutex_);
        voices_.push_back(std::move(state));
    }
    return std::unique_ptr<Voice>(new Voice(*this, added));
}

void Mixer::playOneShot(std::shared_ptr<const Clip> clip, float volume) {
    std::shared_ptr<const std::vector<float>> samples = clip ? clip->samples() : nullptr;
    if (!samples || samples->empty()) return;
    // Samples of finished one-shots are freed here, after the lock, rather than on the audio thread.
    std::array<std::shared_ptr<const std::vector<float>>, maxOneShots> finished;
    // Declared after `finished`, so it is destroyed first and the mutex is free before any samples
    // go.
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < maxOneShots; ++i) {
        if (!oneShots_[i].playing) finished[i] = std::move(oneShots_[i].samples);
    }
    auto slot = std::find_if(oneShots_.begin(), oneShots_.end(), [](const auto& s) { return !s.playing; });
    // With every slot busy the lowest `started` gives way: if the slots hold 5 to 36, number 5 is
    // replaced and the new sound becomes 37.
    if (slot == oneShots_.end()) {
        slot = std::min_element(oneShots_.begin(), oneShots_.end(),
                                [](const auto& a, const auto& b) { return a.started < b.started; });
        finished[static_cast<std::size_t>(slot - oneShots_.begin())] = std::move(slot->samples);
    }
    slot->samples = std::move(samples);
    slot->frame = 0;
    slot->volume = std::clamp(volume, 0.0f, 1.0f);
    slot->playing = true;
    slot->started = ++oneShotsStarted_;
}

void Mixer::render(float* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    mix(out, frames);
    for (auto& voice : voices_) voice->blockValid = false;
}

void Mixer::renderForDevice(float* out, std::size_t frames) {
    const auto handedOver = clock_();
    std::lock_guard lock(mutex_);
    // Taken before mixing, because mixing moves the positions.
    for (auto& voice : voices_) {
        voice->blockStart = voice->position;
        voice->blockPitch = voice->pitch;
    }
    mix(out, frames);
    for (auto& voice : voices_) {
        voice->blockEnd = voice->position;
        // A voice that stopped during this block gets no valid block.
        voice->blockValid = voice->playing;
    }
    blockHandedOver_ = handedOver;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * mixChannels, 0.0f);
    for (auto& voice : voices_) {
        if (voice->playing) voice->mixInto(out, frames);
    }
    for (auto& oneShot : oneShots_) {
        if (oneShot.playing) oneShot.mixInto(out, frames);
    }
}

void Mixer::release(const detail::VoiceState& state) {
    // Declared before the lock, so the voice's state is destroyed after the mutex is released.
    std::unique_ptr<detail::VoiceState> released;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v.get() == &state; });
    released = std::move(*it);
    voices_.erase(it);
}

double Mixer::secondsSinceBlock(std::chrono::steady_clock::time_point now) const {
    return std::chrono::duration<double>(now - blockHandedOver_).count();
}

}  // namespace keyfall::audio
