#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/bytes.h"

// What the clip decoder reads before any decoding library sees the bytes: which format they are in,
// and whether a WAV or Ogg Vorbis header describes sound that can be played at all.
namespace keyfall::audio::detail {

// The channels and rates a clip may have; anything else is damage or a crafted file.
inline constexpr int maxClipChannels = 8;
inline constexpr int minClipRate = 8000;
inline constexpr int maxClipRate = 192000;

enum class ClipFormat { Wav, OggVorbis, Mp3 };

// The format the bytes begin with, once its header passes; an AudioError naming the clip otherwise.
ClipFormat checkClipHeader(const std::string& name, const Bytes& bytes);

// A WAV file's sound: where its samples lie and how they are stored.
struct WavLayout {
    bool isFloat = false;
    int channels = 0;
    int rate = 0;
    int bytesPerSample = 0;
    std::span<const std::uint8_t> data;  // whole frames only, as far as the file holds them
    double claimedSeconds = 0;           // what the data chunk's size says, which may exceed the file
};

// Reads a WAV file's chunks; an AudioError naming the clip for anything that cannot be played.
WavLayout readWavLayout(const std::string& name, const Bytes& bytes);

}  // namespace keyfall::audio::detail
