#include "tools/audio/clip_codecs.h"

#include <cmath>
#include <memory>

#include "platform/audio/clips/clip_decoding.h"
#include "platform/audio/clips/clip_memory.h"
#include "tools/audio/clip_timing.h"
#include "tools/audio/mp3_encoder.h"
#include "tools/audio/ogg_encoder.h"

namespace keyfall::tools {

namespace {

// LAME scales what it is given by 0.95 (its scale after set-up, whatever was asked for), so every
// MP3 comes out this much quieter, at any frequency and level.
const double lameLevelChangeDb = 20 * std::log10(0.95);

// The game's own decoder, at the rate the clip was made at, so that nothing is resampled; the piece is
// mono, so the first channel is the sound. The clip's memory is only freed, not handed back to the
// system as the game does: the builder's next piece takes it at once, and handing it back walks the heap
// of every thread.
std::vector<float> decodeAsTheGame(const Bytes& file) {
    const audio::detail::FreedMemoryKeptHere onlyFreed;
    const std::shared_ptr<audio::Clip> clip = audio::decodeClipFor("piece", file, ClipTiming::sampleRate);
    const std::vector<float>& held = *clip->storedSamples();
    const auto channels = static_cast<std::size_t>(clip->channels());
    std::vector<float> mono(clip->frames());
    for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = held[f * channels];
    return mono;
}

}  // namespace

Codec mp3Codec() {
    return {[](std::span<const float> mono) { return encodeMp3(mono, ClipTiming::sampleRate, 1); }, decodeAsTheGame,
            lameLevelChangeDb};
}

Codec oggCodec() {
    return {[](std::span<const float> mono) { return encodeOgg(mono, ClipTiming::sampleRate, 1); }, decodeAsTheGame};
}

}  // namespace keyfall::tools
