#include "platform/sdl/sound_output.h"

namespace keyfall::sdl {

SoundOutput::SoundOutput(audio::Mixer& mixer) : mixer_(mixer) { device_.emplace(mixer_); }

void SoundOutput::notice(const SDL_Event& event) {
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0 && event.adevice.which == device_->id()) {
        lost_ = true;
    }
}

std::optional<engine::InputEvent> SoundOutput::replaceIfLost() {
    if (!lost_ && !device_->stopped()) return std::nullopt;
    lost_ = false;
    // The old device goes first: SDL_mixer has one output, and the audio subsystem starts afresh.
    device_.reset();
    device_.emplace(mixer_);
    ++reopens_;
    // What the restart announces, and any word left of the old device, is about devices no longer ours.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    return engine::InputEvent::soundOutputChanged(device_->fellBack() ? "" : device_->name());
}

}  // namespace keyfall::sdl
