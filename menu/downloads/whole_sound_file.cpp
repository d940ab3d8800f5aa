#include "menu/downloads/whole_sound_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace keyfall::menu {

namespace {

bool startsWith(const Bytes& bytes, std::size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, text.size()) == text;
}

std::uint32_t littleEndian32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

[[noreturn]] void cutOff(const std::string& what, std::size_t lacking) {
    throw SoundFileCutOff("the sound file is cut off: its " + what + " lacks " + std::to_string(lacking) + " bytes");
}

// The length of the MPEG audio frame whose header starts at `at`; 0 when no frame header we can size
// starts there (free format included).
std::size_t mpegFrameLength(const Bytes& b, std::size_t at) {
    if (b.size() < at + 4 || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return 0;
    const int version = (b[at + 1] >> 3) & 3;  // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
    const int layer = 4 - ((b[at + 1] >> 1) & 3);
    const int bitrateIndex = b[at + 2] >> 4;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr std::array<std::array<int, 15>, 5> kbps = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2, 2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2, 2.5 layers II, III
    }};
    static constexpr std::array<int, 3> mpeg1Rates = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitrate = kbps[table][bitrateIndex] * 1000L;
    const long rate = mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    if (layer == 1) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    const long perFrame = layer == 3 && !mpeg1 ? 72 : 144;
    return static_cast<std::size_t>(perFrame * bitrate / rate + padding);
}

void checkMp3(const Bytes& b) {
    std::size_t at = 0;
    if (startsWith(b, 0, "ID3") && b.size() >= 10) {
        const std::size_t size = (b[6] & 0x7Fu) << 21 | (b[7] & 0x7Fu) << 14 | (b[8] & 0x7Fu) << 7 | (b[9] & 0x7Fu);
        at = 10 + size + ((b[5] & 0x10) != 0 ? 10 : 0);
        if (at > b.size()) cutOff("ID3 tag", at - b.size());
    }
    while (at < b.size()) {
        // Tags at the end close the stream.
        if (startsWith(b, at, "TAG") || startsWith(b, at, "APETAGEX") || startsWith(b, at, "LYRICS")) return;
        if (b.size() - at < 4) {
            if (b[at] == 0xFF) cutOff("last frame header", 4 - (b.size() - at));
            return;
        }
        const std::size_t length = mpegFrameLength(b, at);
        // Whatever follows a lost sync is the decoder's to judge.
        if (length == 0) return;
        if (at + length > b.size()) cutOff("last MP3 frame", at + length - b.size());
        at += length;
    }
}

void checkOgg(const Bytes& b) {
    std::size_t at = 0;
    bool ended = false;
    while (at < b.size() && startsWith(b, at, "OggS")) {
        if (b.size() < at + 27) cutOff("last page header", at + 27 - b.size());
        const std::size_t segments = b[at + 26];
        if (b.size() < at + 27 + segments) cutOff("last page header", at + 27 + segments - b.size());
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
        const std::size_t end = at + 27 + segments + body;
        if (end > b.size()) cutOff("last Ogg page", end - b.size());
        ended = (b[at + 5] & 0x04) != 0;
        at = end;
    }
    if (!ended) throw SoundFileCutOff("the sound file is cut off: its Ogg stream has no last page");
}

void checkWav(const Bytes& b) {
    std::size_t at = 12;
    while (b.size() >= at + 8) {
        const std::uint32_t size = littleEndian32(b, at + 4);
        // Writers that stream leave the size of the data unknown.
        if (startsWith(b, at, "data") && (size == 0 || size == 0xFFFFFFFF)) return;
        const std::size_t end = at + 8 + size + (size & 1);
        if (end > b.size()) {
            // A chunk of odd size may lack its pad byte at the very end of the file.
            if (end - b.size() == (size & 1)) return;
            cutOff("\"" +
                       std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                                   b.begin() + static_cast<std::ptrdiff_t>(at) + 4) +
                       "\" chunk",
                   end - b.size());
        }
        at = end;
    }
    if (at < b.size()) cutOff("last chunk header", at + 8 - b.size());
}

}  // namespace

void checkSoundFileIsWhole(const Bytes& bytes) {
    if (startsWith(bytes, 0, "OggS")) return checkOgg(bytes);
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return checkWav(bytes);
    checkMp3(bytes);
}

}  // namespace keyfall::menu
