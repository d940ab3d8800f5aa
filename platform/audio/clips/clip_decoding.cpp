/*
 * Decodes a clip in memory for a given output rate, in the order rate check, header check,
 * decoder, Clip. The decoder reports the channel count with its samples, and both go into the
 * clip.
 */
#include "platform/audio/clips/clip_decoding.h"

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_formats.h"
#include "platform/audio/clips/clip_sink.h"

namespace keyfall::audio {

std::shared_ptr<Clip> decodeClipFor(std::string name, const Bytes& bytes, int outputRate) {
    if (outputRate < detail::minClipRate || outputRate > detail::maxClipRate) {
        throw AudioError("clip " + name + ": cannot decode for an output at " + std::to_string(outputRate) + " Hz");
    }
    detail::DecodedSound sound;
    // checkClipHeader returns one of these three formats or throws, so sound is filled whenever
    // the switch is left normally.
    switch (detail::checkClipHeader(name, bytes)) {
        case detail::ClipFormat::Wav: sound = detail::decodeWav(name, bytes, outputRate); break;
        case detail::ClipFormat::OggVorbis: sound = detail::decodeOggVorbis(name, bytes, outputRate); break;
        case detail::ClipFormat::Mp3: sound = detail::decodeMp3(name, bytes, outputRate); break;
    }
    return std::make_shared<Clip>(std::move(name), std::move(sound.samples), outputRate, sound.channels);
}

}  // namespace keyfall::audio
