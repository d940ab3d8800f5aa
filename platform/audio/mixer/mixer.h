#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/audio/clips/clip.h"
#include "platform/audio/mixer/mix_state.h"

namespace keyfall::audio {

class Voice;

// Mixes song voices and one-shots into interleaved stereo at the output's rate, stepping through each
// clip at its own. Rendering is the only thing that moves the voices; the audio thread renders while
// the main thread controls the voices, under one lock.
class Mixer {
public:
    using Clock = detail::MixState::Clock;
    // One-shots beyond this many at once push out the oldest.
    static constexpr std::size_t maxOneShots = detail::MixState::maxOneShots;

    // `clock` tells when a device block is handed over; tests pass their own.
    explicit Mixer(Clock clock = [] { return std::chrono::steady_clock::now(); });
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A new song voice, stopped, with no clip; destroying it takes it out of the mix.
    std::unique_ptr<Voice> createVoice();
    // Plays a clip once from its start, fire and forget.
    void playOneShot(std::shared_ptr<const Clip> clip, float volume = 1);

    // The player's volumes (0 to 1, clamped) over all song voices and over all one-shots, heard from the
    // next block on, whatever each voice's own volume.
    void setVolumes(float music, float effects);

    // Renders `frames` frames into `out` (2 × frames floats) and advances the voices. No I/O, no allocation.
    void render(float* out, std::size_t frames);
    // The same for the device callback; it also notes when the block was handed over, so that a position
    // read before the next callback moves smoothly with the time since.
    void renderForDevice(float* out, std::size_t frames);
    // Seconds of sound the device has played, moving smoothly between callbacks as the voices'
    // positions do: the clock that keeps a song and what follows it in step. 0 before the first block.
    double deviceSeconds() const;

    // Frames a second of what render writes: the device's own rate, set before it pulls (44100 until
    // then). A rate that is not positive is a std::invalid_argument.
    void setOutputRate(int framesPerSecond);
    int outputRate() const;

    // How long a rendered frame takes to be heard, as the device reports it.
    void setOutputLatency(double seconds);
    double outputLatency() const;
    // The delay beyond it that nobody reports, which only a stand-in for a device knows; voices
    // answer it in their really heard position.
    void setUnreportedLatency(double seconds);
    // The player's own correction for that delay, taken off the position the game follows.
    void setPlayerOffset(double seconds);

private:
    std::shared_ptr<detail::MixState> state_;
};

}  // namespace keyfall::audio
