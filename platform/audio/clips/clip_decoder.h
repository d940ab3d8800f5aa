#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/clips/clip.h"
#include "platform/bytes.h"

namespace keyfall::audio {

// Decodes MP3, Ogg Vorbis or WAV bytes whole, as decodeClipFor does, for decodingRate(), so that a song
// at pitch 1 plays without stepping. Any thread may decode.
std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes);

// The rate clips are decoded for: the sound device's while one is open, else defaultRate.
int decodingRate();

// The backend tells the rate its sound device runs at as it opens it, and 0 as it closes it.
void setDeviceRate(int rate);

// The same for a file; the clip is named after the file without its extension.
std::shared_ptr<Clip> decodeClipFile(const std::filesystem::path& file);

}  // namespace keyfall::audio
