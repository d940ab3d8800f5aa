#pragma once

#include <cstdint>
#include <string>

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::sdl {

// The sound card, through SDL_mixer, playing what the mixer renders. Without a usable device it falls
// back to SDL's dummy driver, which pulls audio at the same pace and plays nothing. One at a time; it
// takes SDL_mixer over from clip decoding if that opened it first. Leave SDL_INIT_AUDIO to it: with the
// audio subsystem already started elsewhere it cannot switch to the dummy driver.
class AudioDevice {
public:
    // The buffer the device asks for at each callback: small, since what it holds is heard late.
    static constexpr int bufferFrames = 512;

    // Opens the default output at `requestedRate`, or at the device's own where it is 0, and sets the
    // mixer's output rate to the rate obtained.
    explicit AudioDevice(audio::Mixer& mixer, int requestedRate = 0);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL audio driver in use ("pulseaudio", "alsa", … or "dummy").
    const std::string& driver() const { return driver_; }
    // True when no device could be opened and the dummy driver plays instead.
    bool fellBack() const { return !fallbackReason_.empty(); }
    // Why the system's device could not be used, for the log; empty when it could.
    const std::string& fallbackReason() const { return fallbackReason_; }
    // The device that plays, for the player; empty on the dummy driver.
    const std::string& name() const { return name_; }
    // Frames a second the device runs at.
    int rate() const { return feed_.rate; }
    // SDL's id of the device, as SDL_AUDIODEVICEREMOVED names it; 0 if SDL_mixer's device was not found.
    std::uint32_t id() const { return id_; }
    // The device went away (unplugged, or its server gone): SDL has stopped it. False for a device
    // without an id, which cannot be watched.
    bool stopped() const;

    // What the device's callback reads.
    struct Feed {
        audio::Mixer* mixer;
        int rate;
    };

private:
    Feed feed_;
    std::string driver_;
    std::string fallbackReason_;
    std::string name_;
    std::uint32_t id_;
};

}  // namespace keyfall::sdl
