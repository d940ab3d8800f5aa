/*
 * Turns encoded bytes into a Clip: the output rate is checked first, then the header picks the
 * decoder, whose samples become the clip.
 */
#include "platform/audio/clip_decoding.h"

#include "platform/audio/audio_error.h"
#include "platform/audio/clip_formats.h"

namespace keyfall::audio {

std::shared_ptr<Clip> decodeClipFor(std::string name, const Bytes& bytes, int outputRate) {
    if (outputRate < detail::minClipRate || outputRate > detail::maxClipRate) {
        throw AudioError("clip " + name + ": cannot decode for an output at " + std::to_string(outputRate) + " Hz");
    }
    std::vector<float> samples;
    switch (detail::checkClipHeader(name, bytes)) {
        case detail::ClipFormat::Wav: samples = detail::decodeWav(name, bytes, outputRate); break;
        case detail::ClipFormat::OggVorbis: samples = detail::decodeOggVorbis(name, bytes, outputRate); break;
        case detail::ClipFormat::Mp3: samples = detail::decodeMp3(name, bytes, outputRate); break;
    }
    // The name is moved only here because the calls above still use it. The clip carries
    // outputRate, the rate the decoders were asked for.
    return std::make_shared<Clip>(std::move(name), std::move(samples), outputRate);
}

}  // namespace keyfall::audio
