#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/clips/clip.h"
#include "platform/audio/mixer/bus_limiter.h"

// What the mixer and its voices share. The render thread reads it under the lock; the voices keep it
// alive, so a voice may outlive its mixer.
namespace keyfall::audio::detail {

struct VoiceState {
    std::shared_ptr<Clip> clip;
    // The clip's rate, in which positions count; set only by the thread that controls the voice.
    double clipRate = defaultRate;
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

    // The last position reported as heard while playing, so that a growing delay holds it instead of
    // running it backwards.
    double heardFloor = 0;
    // Where it was last started or moved to: nothing before it is heard once it plays.
    double playedFrom = 0;

    // Adds the next `frames` frames of an output at `outputRate` to `out`, scaled by `groupVolume` as
    // well, and advances; a clip that ends leaves the voice stopped at 0.
    void mixInto(float* out, std::size_t frames, float groupVolume, int outputRate);
    // The position as heard `elapsed` seconds after the last device block was handed over, and
    // `sinceAnchor` seconds after the voice was anchored.
    double heardPosition(double elapsed, double sinceAnchor) const;
};

struct OneShotState {
    std::shared_ptr<const std::vector<float>> samples;  // kept after the end so that the main thread frees it
    int sampleRate = defaultRate;
    int channels = mixChannels;
    double position = 0;  // in source frames
    float volume = 1;
    bool playing = false;
    std::uint64_t started = 0;  // order of starting, to find the oldest

    // Adds the next `frames` frames of an output at `outputRate` to `out`, scaled by `groupVolume` as
    // well; stops at the end of the samples.
    void mixInto(float* out, std::size_t frames, float groupVolume, int outputRate);
};

struct MixState {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::size_t maxOneShots = 32;

    explicit MixState(Clock clock) : clock(std::move(clock)) {}

    // Renders everything that plays into `out`, within full scale; call under the lock.
    void mix(float* out, std::size_t frames);
    // Takes a voice out of the mix.
    void release(const VoiceState& voice);
    // Seconds since the last device block was handed over; call under the lock.
    double secondsSinceBlock(std::chrono::steady_clock::time_point now) const;
    // Where a voice is heard now; call under the lock.
    double heardPosition(const VoiceState& voice, std::chrono::steady_clock::time_point now) const;
    // Where the game takes a voice to be heard now, the reported latency and the player's offset taken
    // off: never before what it last answered, and at rest the voice's own position; call under the lock.
    double heardAfterDelay(VoiceState& voice, std::chrono::steady_clock::time_point now) const;
    // Where a voice is really heard now, all of the output's latency taken off; call under the lock.
    double reallyHeard(const VoiceState& voice, std::chrono::steady_clock::time_point now) const;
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
    BusLimiter limiter;
    // Frames a second of what is rendered: the device's own rate.
    int outputRate = defaultRate;
    std::chrono::steady_clock::time_point blockHandedOver;
    // Seconds of sound handed to the device before the last block, and in it: counted in time rather
    // than frames, as a device opened again may run at another rate.
    double secondsBeforeBlock = 0;
    double blockSeconds = 0;
    // A device has taken blocks: positions read between callbacks move with time.
    bool deviceDriven = false;
    // Seconds from a frame being handed over to its being heard: the output's own buffer, which the
    // device reports; what lies beyond it (the sound server, the speakers), which it does not; and
    // the player's offset, which stands for the latter in the position the game follows.
    double outputLatency = 0;
    double unreportedLatency = 0;
    double playerOffset = 0;
};

}  // namespace keyfall::audio::detail
