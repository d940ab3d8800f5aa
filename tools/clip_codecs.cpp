#include "tools/clip_codecs.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/audio/clips/clip_decoding.h"
#include "tools/clip_timing.h"
#include "tools/mp3_encoder.h"
#include "tools/ogg_encoder.h"

namespace keyfall::tools {

namespace {

struct HipCloser {
    void operator()(hip_global_flags* hip) const { hip_decode_exit(hip); }
};

// LAME's own decoder. A call takes some bytes and gives at most one frame; the frames it has the
// bytes for come out of the calls after it, with nothing more given. Its tables are shared by every
// decoder of the process, and songs are made on several threads at once: one decodes at a time, or
// the files come out louder or quieter than they are.
std::vector<float> decodeMp3(const Bytes& file) {
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    std::unique_ptr<hip_global_flags, HipCloser> hip(hip_decode_init());
    if (!hip) throw std::runtime_error("LAME: cannot start the decoder");
    constexpr std::size_t chunkBytes = 4096;
    constexpr int maxFrameSamples = 1152;
    short left[maxFrameSamples];
    short right[maxFrameSamples];
    Bytes input = file;
    std::vector<float> mono;
    for (std::size_t at = 0; at < input.size(); at += chunkBytes) {
        std::size_t given = std::min(chunkBytes, input.size() - at);
        for (;;) {
            const int decoded = hip_decode1(hip.get(), input.data() + at, given, left, right);
            given = 0;
            if (decoded < 0) throw std::runtime_error("LAME: cannot decode its own file");
            if (decoded == 0) break;
            for (int s = 0; s < decoded; ++s) mono.push_back(static_cast<float>(left[s]) / 32768.0f);
        }
    }
    return mono;
}

// The game's own decoder, at the rate the clip was made at, so that nothing is resampled; the piece is
// mono, so the first channel is the sound.
std::vector<float> decodeOgg(const Bytes& file) {
    const std::shared_ptr<audio::Clip> clip = audio::decodeClipFor("piece", file, ClipTiming::sampleRate);
    const std::vector<float>& held = *clip->storedSamples();
    const auto channels = static_cast<std::size_t>(clip->channels());
    std::vector<float> mono(clip->frames());
    for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = held[f * channels];
    return mono;
}

}  // namespace

Codec mp3Codec() {
    return {[](std::span<const float> mono) { return encodeMp3(mono, ClipTiming::sampleRate, 1); }, decodeMp3};
}

Codec oggCodec() {
    return {[](std::span<const float> mono) { return encodeOgg(mono, ClipTiming::sampleRate, 1); }, decodeOgg};
}

}  // namespace keyfall::tools
