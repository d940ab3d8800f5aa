// Raw clip bytes (WAV, Ogg Vorbis, MP3 or anything else) through the decoder, for an output at a rate
// of its own and at the file's usual one.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/rule.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip.h"
#include "platform/audio/clips/clip_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const keyfall::Bytes bytes(data, data + size);
    for (const int rate : {44100, 48000}) {
        try {
            const std::shared_ptr<keyfall::audio::Clip> clip = keyfall::audio::decodeClipFor("fuzzed", bytes, rate);
            keyfall::fuzz::requireRule(clip->sampleRate() == rate, "a clip is decoded at the rate asked for");
            keyfall::fuzz::requireRule(clip->length() <= 600.5f, "a clip lasts ten minutes at most");
        } catch (const keyfall::audio::AudioError&) {
        }
    }
    return 0;
}
