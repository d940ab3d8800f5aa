#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/input_event.h"
#include "platform/sdl/sdl_audio_device.h"

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::sdl {

// The sound device playing the mixer, opened again on the default output when it goes away (unplugged,
// or its sound server gone), so that the game goes on, silently on the dummy driver if nothing else opens.
class SoundOutput {
public:
    explicit SoundOutput(audio::Mixer& mixer);

    const AudioDevice& device() const { return *device_; }
    // Times the device was opened again.
    int reopens() const { return reopens_; }

    // Notes an SDL event that says the device went away.
    void notice(const SDL_Event& event);
    // After a frame's events: if the device went away, by an event or by SDL stopping it, closes it and
    // opens the default output in its place; answers the event that tells the game, or nothing.
    std::optional<engine::InputEvent> replaceIfLost();

private:
    audio::Mixer& mixer_;
    std::optional<AudioDevice> device_;
    bool lost_ = false;
    int reopens_ = 0;
};

}  // namespace keyfall::sdl
