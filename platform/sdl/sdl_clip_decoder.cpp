#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "platform/audio/audio_error.h"
#include "platform/audio/clip_decoder.h"
#include "platform/sdl/sdl_mixer_output.h"

// platform/audio's clip decoding, done by SDL_mixer on the output it shares with the sound device.
namespace keyfall::audio {

namespace {

// Songs last a few minutes; ten minutes decode to about 200 MiB of float stereo at 44100 Hz, and a clip that
// claims more is refused before SDL sets aside room for it (a crafted length overflows its sizes).
constexpr double maxClipMinutes = 10;

// Takes the source and closes it. Reads the clip's length at its own rate from its headers (WAV,
// Ogg) or frame by frame (MP3) without decoding it, and refuses a clip that lasts too long.
void checkLength(const std::string& label, SDL_RWops* source) {
    Mix_Music* music = Mix_LoadMUS_RW(source, 1);
    if (music == nullptr) throw AudioError("clip " + label + ": cannot decode: " + Mix_GetError());
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (seconds < 0) throw AudioError("clip " + label + ": cannot decode: its length cannot be read");
    if (seconds > maxClipMinutes * 60) {
        throw AudioError("clip " + label + ": refused: it lasts " + std::to_string(std::lround(seconds)) +
                         " s, more than the " + std::to_string(std::lround(maxClipMinutes * 60)) +
                         " s a clip may last");
    }
}

// Takes the source and closes it, as Mix_LoadWAV_RW does with freesrc set.
std::shared_ptr<Clip> decode(std::string name, SDL_RWops* source, int outputRate) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) throw AudioError("clip " + name + ": cannot decode: " + Mix_GetError());
    // SDL_mixer has converted the chunk to the output's format: float stereo at the output's rate.
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return std::make_shared<Clip>(std::move(name), std::move(samples), outputRate);
}

}  // namespace

std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes) {
    if (bytes.empty()) throw AudioError("clip " + name + ": cannot decode: no data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw AudioError("clip " + name + ": too large to decode");
    const int outputRate = sdl::mixer_output::ensureOpenForDecoding();
    checkLength(name, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return decode(std::move(name), SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), outputRate);
}

}  // namespace keyfall::audio
