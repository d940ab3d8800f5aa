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

// What the mixer and its voices share. The render thread reads it under the lock; the voices keep it
// alive, so a voice may outlive its mixer.
namespace keyfall::audio::detail {

struct VoiceState {
    std::shared_ptr<Clip> clip;
    double position = 0;  // in source frames; negative during a lead-in
    float pitch = 1;
    float volume = 1;
    bool muted = false;
    bool playing = false;

    // A voice started or moved between callbacks is heard from that moment on: its position moves with
    // time from the anchor until the next block, which skips what it would have played since.
    bool anchored = false;
    std::chrono::steady_clock::time_point anchor;

    // The last block handed to the device, so that a position read between callbacks moves with time.
    bool blockValid = false;
    double blockStart = 0;
    double blockEnd = 0;
    float blockPitch = 1;

    // Adds the next `frames` frames to `out`, scaled by `groupVolume` as well, and advances; a clip that
    // ends leaves the voice stopped at 0.
    void mixInto(float* out, std::size_t frames, float groupVolume);
    // The position as heard `elapsed` seconds after the last device block was handed over, and
    // `sinceAnchor` seconds after the voice was anchored.
    double heardPosition(double elapsed, double sinceAnchor) const;
};

struct OneShotState {
    std::shared_ptr<const std::vector<float>> samples;  // kept after the end so that the main thread frees it
    std::size_t frame = 0;
    float volume = 1;
    bool playing = false;
    std::uint64_t started = 0;  // order of starting, to find the oldest

    // Adds the next `frames` frames to `out`, scaled by `groupVolume` as well; stops at the end of the samples.
    void mixInto(float* out, std::size_t frames, float groupVolume);
};

struct MixState {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::size_t maxOneShots = 32;

    explicit MixState(Clock clock) : clock(std::move(clock)) {}

    // Renders everything that plays into `out`; call under the lock.
    void mix(float* out, std::size_t frames);
    // Takes a voice out of the mix.
    void release(const VoiceState& voice);
    // Seconds since the last device block was handed over; call under the lock.
    double secondsSinceBlock(std::chrono::steady_clock::time_point now) const;
    // Where a voice is heard now; call under the lock.
    double heardPosition(const VoiceState& voice, std::chrono::steady_clock::time_point now) const;
    // Anchors a voice that starts or moves now, when a device plays; call under the lock.
    void anchor(VoiceState& voice);

    const Clock clock;
    std::mutex mutex;
    std::vector<std::unique_ptr<VoiceState>> voices;
    std::array<OneShotState, maxOneShots> oneShots;
    std::uint64_t oneShotsStarted = 0;
    // The player's volumes over all song voices and over all one-shots.
    float musicVolume = 1;
    float effectsVolume = 1;
    std::chrono::steady_clock::time_point blockHandedOver;
    // Frames handed to the device before the last block, and in it.
    std::uint64_t framesBeforeBlock = 0;
    std::size_t blockFrames = 0;
    // A device has taken blocks: positions read between callbacks move with time.
    bool deviceDriven = false;
};

}  // namespace keyfall::audio::detail
