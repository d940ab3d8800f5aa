#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/voice_state.h"

namespace keyfall::audio {

class Voice;

// Mixes song voices and one-shots into interleaved stereo at mixRate. Rendering is the only thing that
// moves the voices; the audio thread renders while the main thread controls the voices, under one lock.
// A mixer must outlive its voices.
class Mixer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // One-shots beyond this many at once push out the oldest.
    static constexpr std::size_t maxOneShots = 32;

    // `clock` tells when a device block is handed over; tests pass their own.
    explicit Mixer(Clock clock = [] { return std::chrono::steady_clock::now(); });
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A new song voice, stopped, with no clip; destroying it takes it out of the mix.
    std::unique_ptr<Voice> createVoice();
    // Plays a clip once from its start, fire and forget.
    void playOneShot(std::shared_ptr<const Clip> clip, float volume = 1);

    // Renders `frames` frames into `out` (2 × frames floats) and advances the voices. No I/O, no allocation.
    void render(float* out, std::size_t frames);
    // The same for the device callback; it also notes when the block was handed over, so that a position
    // read before the next callback moves smoothly with the time since.
    void renderForDevice(float* out, std::size_t frames);

private:
    friend class Voice;
    void mix(float* out, std::size_t frames);
    void release(const detail::VoiceState& state);
    // Seconds since the last device block was handed over; call under the lock.
    double secondsSinceBlock(std::chrono::steady_clock::time_point now) const;

    Clock clock_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<detail::VoiceState>> voices_;
    std::array<detail::OneShotState, maxOneShots> oneShots_;
    std::uint64_t oneShotsStarted_ = 0;
    std::chrono::steady_clock::time_point blockHandedOver_;
};

}  // namespace keyfall::audio
