/*
 * Decodes clips for the rate of the open sound device, which is shared through one atomic. A file
 * is read whole into memory, then takes the same path as bytes.
 */
#include "platform/audio/clips/clip_decoder.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/audio_error.h"
#include "platform/audio/audio_format.h"
#include "platform/audio/clips/clip_decoding.h"

namespace keyfall::audio {

namespace {

// Songs are decoded on workers while the main thread opens and closes the device.
std::atomic<int> deviceRate{0};

}  // namespace

int decodingRate() {
    const int rate = deviceRate.load();
    // Zero, the value before a device opens, and negative rates both fall back to defaultRate.
    return rate > 0 ? rate : defaultRate;
}

void setDeviceRate(int rate) { deviceRate.store(rate); }

std::shared_ptr<Clip> decodeClip(std::string name, const Bytes& bytes) {
    // The rate is read once per clip, so a device change during decoding affects only later clips.
    return decodeClipFor(std::move(name), bytes, decodingRate());
}

std::shared_ptr<Clip> decodeClipFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioError("clip " + file.string() + ": cannot open: " + std::strerror(errno));
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw AudioError("clip " + file.string() + ": cannot read: " + std::strerror(errno));
    return decodeClip(file.stem().string(), bytes);
}

}  // namespace keyfall::audio
