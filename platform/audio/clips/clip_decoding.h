#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clips/clip.h"
#include "platform/bytes.h"

namespace keyfall::audio {

// Decodes MP3, Ogg Vorbis or WAV bytes whole at the file's own rate and resamples them once, with
// libsoxr, to `outputRate`: the clip's length in seconds and the time of every sample in it do not
// depend on the rate it is decoded for. The header is checked before any decoding library sees the
// bytes, and a clip that lasts more than ten minutes is refused; anything that cannot be played is an
// AudioError naming the clip.
std::shared_ptr<Clip> decodeClipFor(std::string name, const Bytes& bytes, int outputRate);

namespace detail {
struct DecodedSound;

// Each format's decoder, after its header has passed: the sound at the output rate, stereo or mono.
DecodedSound decodeWav(const std::string& name, const Bytes& bytes, int outputRate);
DecodedSound decodeOggVorbis(const std::string& name, const Bytes& bytes, int outputRate);
DecodedSound decodeMp3(const std::string& name, const Bytes& bytes, int outputRate);
}  // namespace detail

}  // namespace keyfall::audio
