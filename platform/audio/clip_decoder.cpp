/*
 * Reads a clip file into memory and passes its bytes to decodeClip.
 */
#include "platform/audio/clip_decoder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/audio_error.h"

namespace keyfall::audio {

std::shared_ptr<Clip> decodeClipFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioError("clip " + file.string() + ": cannot open: " + std::strerror(errno));
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw AudioError("clip " + file.string() + ": cannot read: " + std::strerror(errno));
    // stem() drops only the last extension, so "song.intro.ogg" gives a clip named "song.intro".
    return decodeClip(file.stem().string(), bytes);
}

}  // namespace keyfall::audio
