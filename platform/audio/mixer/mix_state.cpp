#include "platform/audio/mixer/mix_state.h"

#include <algorithm>
#include <cmath>

namespace keyfall::audio::detail {

namespace {

// Adds `gain` times the `count` frames of `samples` (`channels` to a frame, a mono frame on both
// sides) from source frame `at` on, `step` source frames to an output frame and linearly between them,
// into `out` until its `frames` are full or the samples end; answers the source frame it stopped at.
// A mono frame goes through the same sums as a stereo one of two equal sides, so it sounds the same.
template <int channels>
double addStepped(float* out, std::size_t frames, const float* samples, std::int64_t count, double at, double step,
                  float gain) {
    // The side of a source frame that a side of the output takes.
    constexpr int right = channels == mixChannels ? 1 : 0;
    const auto end = static_cast<double>(count);
    // On a frame of a clip at the output's rate and pitch 1 there is nothing between frames to read:
    // a straight copy, which the compiler vectorises, instead of one frame at a time.
    if (step == 1 && at == std::floor(at) && at < end) {
        const auto first = static_cast<std::int64_t>(at);
        const auto copied = std::min(static_cast<std::int64_t>(frames), count - first);
        const float* from = samples + first * channels;
        if constexpr (channels == mixChannels) {
            for (std::int64_t i = 0; i < copied * mixChannels; ++i) out[i] += gain * from[i];
        } else {
            for (std::int64_t i = 0; i < copied; ++i) {
                out[i * mixChannels] += gain * from[i];
                out[i * mixChannels + 1] += gain * from[i];
            }
        }
        return at + static_cast<double>(copied);
    }
    for (std::size_t i = 0; i < frames && at < end; ++i) {
        const auto index = static_cast<std::int64_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        const float* a = samples + index * channels;
        const float* b = index + 1 < count ? a + channels : a;
        out[i * mixChannels] += gain * (a[0] + fraction * (b[0] - a[0]));
        out[i * mixChannels + 1] += gain * (a[right] + fraction * (b[right] - a[right]));
        at += step;
    }
    return at;
}

double addStepped(int channels, float* out, std::size_t frames, const std::vector<float>& samples, double at,
                  double step, float gain) {
    const auto count = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
    return channels == mixChannels ? addStepped<mixChannels>(out, frames, samples.data(), count, at, step, gain)
                                   : addStepped<1>(out, frames, samples.data(), count, at, step, gain);
}

}  // namespace

void VoiceState::mixInto(float* out, std::size_t frames, float groupVolume, int outputRate) {
    const std::shared_ptr<const std::vector<float>> held = clip ? clip->storedSamples() : nullptr;
    const int channels = clip ? clip->channels() : mixChannels;
    const auto clipFrames = static_cast<std::int64_t>(held ? held->size() / static_cast<std::size_t>(channels) : 0);
    const float gain = muted ? 0.0f : volume * groupVolume;
    // Locals, so that writes to `out` cannot be taken for writes to this voice.
    const double step = pitch * clipRate / outputRate;
    double at = position;

    std::size_t i = 0;
    for (; i < frames && at < 0; ++i) at += step;
    if (clipFrames > 0) at = addStepped(channels, out + i * mixChannels, frames - i, *held, at, step, gain);
    if (at >= static_cast<double>(clipFrames)) {
        playing = false;
        at = 0;
    }
    position = at;
}

double VoiceState::heardPosition(double elapsed, double sinceAnchor) const {
    if (playing && anchored) return position + std::max(sinceAnchor, 0.0) * clipRate * pitch;
    if (!playing || !blockValid) return position;
    return std::min(blockStart + std::max(elapsed, 0.0) * clipRate * blockPitch, blockEnd);
}

void OneShotState::mixInto(float* out, std::size_t frames, float groupVolume, int outputRate) {
    position = addStepped(channels, out, frames, *samples, position, static_cast<double>(sampleRate) / outputRate,
                          volume * groupVolume);
    if (position >= static_cast<double>(samples->size() / static_cast<std::size_t>(channels))) playing = false;
}

void MixState::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * mixChannels, 0.0f);
    for (auto& voice : voices) {
        if (voice->playing) voice->mixInto(out, frames, musicVolume, outputRate);
    }
    for (auto& oneShot : oneShots) {
        if (oneShot.playing) oneShot.mixInto(out, frames, effectsVolume, outputRate);
    }
    limiter.apply(out, frames, outputRate);
}

void MixState::release(const VoiceState& voice) {
    // The voice's clip is freed after the lock, so rendering does not wait for it.
    std::unique_ptr<VoiceState> released;
    std::lock_guard lock(mutex);
    auto it = std::find_if(voices.begin(), voices.end(), [&](const auto& v) { return v.get() == &voice; });
    released = std::move(*it);
    voices.erase(it);
}

double MixState::secondsSinceBlock(std::chrono::steady_clock::time_point now) const {
    return std::chrono::duration<double>(now - blockHandedOver).count();
}

double MixState::heardPosition(const VoiceState& voice, std::chrono::steady_clock::time_point now) const {
    return voice.heardPosition(secondsSinceBlock(now), std::chrono::duration<double>(now - voice.anchor).count());
}

double MixState::heardAfterDelay(VoiceState& voice, std::chrono::steady_clock::time_point now) const {
    const double rendered = heardPosition(voice, now);
    if (!voice.playing) {
        voice.heardFloor = rendered;
        return rendered;
    }
    // Nothing is heard before it is rendered, so a negative offset cannot bring the sound forward.
    const double delay = std::max(outputLatency + playerOffset, 0.0);
    voice.heardFloor = std::max(rendered - delay * voice.clipRate * voice.pitch, voice.heardFloor);
    return voice.heardFloor;
}

double MixState::reallyHeard(const VoiceState& voice, std::chrono::steady_clock::time_point now) const {
    const double rendered = heardPosition(voice, now);
    if (!voice.playing) return rendered;
    return std::max(rendered - (outputLatency + unreportedLatency) * voice.clipRate * voice.pitch, voice.playedFrom);
}

void MixState::anchor(VoiceState& voice) {
    voice.anchored = deviceDriven && voice.playing;
    if (voice.anchored) voice.anchor = clock();
}

}  // namespace keyfall::audio::detail
