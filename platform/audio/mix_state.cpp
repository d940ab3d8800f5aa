/*
 * Mixes voices and one-shot sounds into interleaved stereo and works out which place in a clip is
 * being heard. MixState::mix clears the output, then adds each playing voice at the music volume
 * and each playing one-shot at the effects volume. Positions are fractional clip frames, so
 * seconds turn into them through mixRate and the pitch. The heard positions start from the
 * rendered one and take the output delay off.
 */
#include "platform/audio/mix_state.h"

#include <algorithm>

#include "platform/audio/audio_format.h"

namespace keyfall::audio::detail {

void VoiceState::mixInto(float* out, std::size_t frames, float groupVolume) {
    // Holding the samples here keeps them alive for the whole call, whatever happens to the clip
    // meanwhile.
    const std::shared_ptr<const std::vector<float>> held = clip ? clip->samples() : nullptr;
    const float* samples = held ? held->data() : nullptr;
    const auto clipFrames = static_cast<std::int64_t>(held ? held->size() / mixChannels : 0);
    const auto end = static_cast<double>(clipFrames);
    // A muted voice is still walked through, so its position keeps moving in time.
    const float gain = muted ? 0.0f : volume * groupVolume;
    // Locals, so that writes to `out` cannot be taken for writes to this voice.
    const double step = pitch;
    double at = position;

    std::size_t i = 0;
    // A negative position is a wait before the clip starts: from -3 at pitch 1, three output
    // frames pass untouched and the fourth plays frame 0.
    for (; i < frames && at < 0; ++i) at += step;
    for (; i < frames && at < end; ++i) {
        const auto index = static_cast<std::int64_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        const float* a = samples + index * mixChannels;
        // The last frame has no successor to blend with, so it blends with itself instead of
        // reading past the end.
        const float* b = index + 1 < clipFrames ? a + mixChannels : a;
        out[i * mixChannels] += gain * (a[0] + fraction * (b[0] - a[0]));
        out[i * mixChannels + 1] += gain * (a[1] + fraction * (b[1] - a[1]));
        at += step;
    }
    // A finished voice stops and rewinds to the start. A voice without samples has an end of 0 and
    // stops here as well.
    if (at >= end) {
        playing = false;
        at = 0;
    }
    position = at;
}

double VoiceState::heardPosition(double elapsed, double sinceAnchor) const {
    // An anchored voice runs on the clock from `position`, without an upper bound; otherwise the
    // estimate moves through the last block and stops at its end.
    if (playing && anchored) return position + std::max(sinceAnchor, 0.0) * mixRate * pitch;
    if (!playing || !blockValid) return position;
    return std::min(blockStart + std::max(elapsed, 0.0) * mixRate * blockPitch, blockEnd);
}

void OneShotState::mixInto(float* out, std::size_t frames, float groupVolume) {
    const float* from = samples->data() + frame * mixChannels;
    // Needs `frame` to be no further than the clip's end, or the unsigned subtraction would wrap.
    const std::size_t count = std::min(frames, samples->size() / mixChannels - frame);
    const float gain = volume * groupVolume;
    for (std::size_t i = 0; i < count * mixChannels; ++i) out[i] += gain * from[i];
    frame += count;
    if (frame * mixChannels >= samples->size()) playing = false;
}

void MixState::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * mixChannels, 0.0f);
    for (auto& voice : voices) {
        if (voice->playing) voice->mixInto(out, frames, musicVolume);
    }
    for (auto& oneShot : oneShots) {
        if (oneShot.playing) oneShot.mixInto(out, frames, effectsVolume);
    }
}

// The voice must be one of `voices`, as the search result is used unchecked; the reference is dead
// once this returns.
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
    // The floor keeps the answer from running backwards when the delay grows: rendered 5000 less
    // 1000 frames is 4000, but a floor of 4200 gives 4200.
    voice.heardFloor = std::max(rendered - delay * mixRate * voice.pitch, voice.heardFloor);
    return voice.heardFloor;
}

double MixState::reallyHeard(const VoiceState& voice, std::chrono::steady_clock::time_point now) const {
    const double rendered = heardPosition(voice, now);
    if (!voice.playing) return rendered;
    // Unlike heardAfterDelay, this leaves the player's offset out, counts the unreported latency
    // and changes nothing in the voice.
    return std::max(rendered - (outputLatency + unreportedLatency) * mixRate * voice.pitch, voice.playedFrom);
}

void MixState::anchor(VoiceState& voice) {
    voice.anchored = deviceDriven && voice.playing;
    // Heard time is counted from this instant, so `position` must already be the place that
    // belongs to it.
    if (voice.anchored) voice.anchor = clock();
}

}  // namespace keyfall::audio::detail
