#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/input/input_event.h"
#include "platform/sdl/sound/sdl_audio_device.h"

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::sdl {

// The sound device playing the mixer, opened again on the default output when it goes away (unplugged,
// or its sound server gone), so that the game goes on, silently on the dummy driver if nothing else opens.
class SoundOutput {
public:
    // Opens the default output at `requestedRate`, or at the device's own where it is 0; so again
    // when the device goes away.
    explicit SoundOutput(audio::Mixer& mixer, int requestedRate = 0);

    const AudioDevice& device() const { return *device_; }
    // Times the device was opened again.
    int reopens() const { return reopens_; }

    // Notes an SDL event that says the device went away.
    void notice(const SDL_Event& event);
    // After a frame's events: whether the device went away since, by an event or by SDL stopping it.
    // The game hears of it (an app pause) before the device is replaced, so that the song stops where
    // it was heard and none of it plays on the new output meanwhile.
    bool lost();
    // After the frame that heard of a loss: closes the lost device and opens the default output in its
    // place; answers the event that tells the game, or nothing when no device was lost.
    std::optional<engine::InputEvent> replaceLost();

private:
    audio::Mixer& mixer_;
    int requestedRate_;
    std::optional<AudioDevice> device_;
    bool eventSaysLost_ = false;
    bool lost_ = false;
    int reopens_ = 0;
};

}  // namespace keyfall::sdl
