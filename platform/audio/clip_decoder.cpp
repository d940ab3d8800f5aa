#include "platform/audio/clip_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "platform/audio/audio_error.h"
#include "platform/audio/sdl_mixer_output.h"

namespace keyfall::audio {

namespace {

// Takes the source and closes it, as Mix_LoadWAV_RW does with freesrc set. `label` names the clip in errors.
std::shared_ptr<Clip> decode(std::string name, const std::string& label, SDL_RWops* source) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) throw AudioError("clip " + label + ": cannot decode: " + Mix_GetError());
    // SDL_mixer has converted the chunk to the output format, which is the mix format.
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return std::make_shared<Clip>(std::move(name), std::move(samples));
}

}  // namespace

std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes) {
    if (bytes.empty()) throw AudioError("clip " + name + ": cannot decode: no data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw AudioError("clip " + name + ": too large to decode");
    sdl_output::ensureOpenForDecoding();
    std::string label = name;
    return decode(std::move(name), label, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::shared_ptr<Clip> decodeClipFile(const std::filesystem::path& file) {
    sdl_output::ensureOpenForDecoding();
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) throw AudioError("clip " + file.string() + ": cannot open: " + SDL_GetError());
    return decode(file.stem().string(), file.string(), source);
}

}  // namespace keyfall::audio
