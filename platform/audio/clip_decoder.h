#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/clip.h"
#include "platform/bytes.h"

namespace keyfall::audio {

// Decodes MP3, Ogg Vorbis or WAV bytes whole, as decodeClipFor does, for the rate the sound device runs
// at, so that a song at pitch 1 plays without stepping. Opens SDL_mixer on the dummy driver at 44100 Hz
// if nothing has opened it yet. The desktop backend in platform/sdl asks the rate, so no SDL header
// reaches the users of audio.
std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes);

// The rate decodeClip decodes for, opening SDL_mixer for it as decodeClip would. Called on the main
// thread before a worker decodes, so that only the main thread ever opens the output.
int prepareDecoding();

// The same for a file; the clip is named after the file without its extension.
std::shared_ptr<Clip> decodeClipFile(const std::filesystem::path& file);

}  // namespace keyfall::audio
