#include "platform/audio/clip_decoder.h"
#include "platform/audio/clip_decoding.h"
#include "platform/sdl/sdl_mixer_output.h"

// platform/audio's clip decoding, for the rate of the output that SDL_mixer shares with the sound device.
namespace keyfall::audio {

int prepareDecoding() { return sdl::mixer_output::ensureOpenForDecoding(); }

std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes) {
    return decodeClipFor(std::move(name), bytes, sdl::mixer_output::ensureOpenForDecoding());
}

}  // namespace keyfall::audio
