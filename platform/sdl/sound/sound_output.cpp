#include "platform/sdl/sound/sound_output.h"

#include <utility>

namespace keyfall::sdl {

SoundOutput::SoundOutput(audio::Mixer& mixer, int requestedRate) : mixer_(mixer), requestedRate_(requestedRate) {
    device_.emplace(mixer_, requestedRate_);
}

void SoundOutput::notice(const SDL_Event& event) {
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0 && event.adevice.which == device_->id()) {
        eventSaysLost_ = true;
    }
}

bool SoundOutput::lost() {
    if (lost_ || !(std::exchange(eventSaysLost_, false) || device_->stopped())) return false;
    lost_ = true;
    return true;
}

std::optional<engine::InputEvent> SoundOutput::replaceLost() {
    if (!lost_) return std::nullopt;
    lost_ = false;
    // The old device goes first: SDL_mixer has one output, and the audio subsystem starts afresh.
    device_.reset();
    device_.emplace(mixer_, requestedRate_);
    ++reopens_;
    // What the restart announces, and any word left of the old device, is about devices no longer ours.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    return engine::InputEvent::soundOutputChanged(device_->fellBack() ? "" : device_->name());
}

}  // namespace keyfall::sdl
