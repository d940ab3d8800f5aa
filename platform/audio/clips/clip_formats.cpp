/*
 * Recognises a clip's format from its first bytes and rejects bad headers before a decoder runs.
 * checkClipHeader tells WAV, Ogg Vorbis and MP3 apart; for WAV it walks the chunks with
 * readWavLayout, which also gives the place and shape of the samples. Multi-byte numbers are read
 * by le, which does no bounds check, so each caller first makes sure the bytes are there. Every
 * refusal is an AudioError naming the clip.
 */
#include "platform/audio/clips/clip_formats.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/audio/audio_error.h"

namespace keyfall::audio::detail {

namespace {

constexpr std::uint16_t wavPcm = 1;
constexpr std::uint16_t wavFloat = 3;
// Marks a format chunk whose real encoding stands further on, in its extension.
constexpr std::uint16_t wavExtensible = 0xFFFE;

AudioError undecodable(const std::string& name, const std::string& why) {
    return AudioError("clip " + name + ": cannot decode: " + why);
}

// Reads a little-endian number of up to 4 bytes, starting from the last: 44 AC gives 0xAC44, which
// is 44100. The caller must know that at + size lies within bytes.
std::uint32_t le(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Input too short to hold the text gives false, so this needs no size check beforehand.
bool startsWith(const Bytes& bytes, std::size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
}

void checkChannelsAndRate(const std::string& name, std::uint32_t channels, std::uint32_t rate) {
    if (channels < 1 || channels > maxClipChannels) {
        throw undecodable(name, "its header gives " + std::to_string(channels) + " channels, not 1 to " +
                                    std::to_string(maxClipChannels));
    }
    if (rate < minClipRate || rate > maxClipRate) {
        throw undecodable(name, "its header gives a rate of " + std::to_string(rate) + " Hz, not " +
                                    std::to_string(minClipRate) + " to " + std::to_string(maxClipRate));
    }
}

// The first page of an Ogg stream holds the Vorbis identification header, which names the channels
// and the rate.
void checkVorbisHeader(const std::string& name, const Bytes& bytes) {
    constexpr std::size_t segmentsAt = 26;
    if (bytes.size() <= segmentsAt) throw undecodable(name, "its Ogg page is cut short");
    // Byte 26 counts the entries of the segment table that follows it, one byte each, and the
    // packet starts after the table. With one segment the packet is at 28, so the file needs at
    // least 58 bytes.
    const std::size_t packetAt = segmentsAt + 1 + bytes[segmentsAt];
    constexpr std::size_t idHeaderSize = 30;
    if (bytes.size() < packetAt + idHeaderSize) throw undecodable(name, "its Ogg page is cut short");
    if (bytes[packetAt] != 1 || !startsWith(bytes, packetAt + 1, "vorbis")) {
        throw undecodable(name, "its Ogg stream is not Vorbis");
    }
    if (le(bytes, packetAt + 7, 4) != 0) throw undecodable(name, "its Vorbis version is not 0");
    // The version took the four bytes from offset 7, so the channel count is the single byte at 11
    // and the rate the four from 12, all inside the 30 bytes checked above.
    checkChannelsAndRate(name, bytes[packetAt + 11], le(bytes, packetAt + 12, 4));
}

// Unlike the other two formats, an MP3 passes on its first bytes alone. FF FB passes: FB & E0 is
// E0, and FB & 06 is 02.
bool isMp3(const Bytes& bytes) {
    if (startsWith(bytes, 0, "ID3")) return true;
    // An MPEG audio frame's sync word, and a layer that is not the reserved one.
    return bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x06) != 0;
}

}  // namespace

ClipFormat checkClipHeader(const std::string& name, const Bytes& bytes) {
    if (bytes.empty()) throw undecodable(name, "no data");
    if (startsWith(bytes, 0, "RIFF")) {
        // The layout is dropped here; the call is made for the errors it throws.
        readWavLayout(name, bytes);
        return ClipFormat::Wav;
    }
    if (startsWith(bytes, 0, "OggS")) {
        checkVorbisHeader(name, bytes);
        return ClipFormat::OggVorbis;
    }
    if (isMp3(bytes)) return ClipFormat::Mp3;
    throw undecodable(name, "it is not WAV, Ogg Vorbis or MP3");
}

WavLayout readWavLayout(const std::string& name, const Bytes& bytes) {
    constexpr std::size_t riffHeader = 12;
    if (bytes.size() < riffHeader || !startsWith(bytes, 0, "RIFF") || !startsWith(bytes, 8, "WAVE")) {
        throw undecodable(name, "it is no RIFF/WAVE file");
    }
    WavLayout layout;
    bool haveFormat = false;
    std::uint16_t format = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    for (std::size_t at = riffHeader; at + 8 <= bytes.size();) {
        const std::uint32_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may claim more than the file has, so reads go by the bytes really there: a claim
        // of 1000 with 600 left holds 600.
        const std::size_t held = std::min<std::size_t>(size, bytes.size() - body);
        if (startsWith(bytes, at, "fmt ")) {
            constexpr std::size_t plainFormat = 16;
            if (held < plainFormat) throw undecodable(name, "its format chunk is cut short");
            format = static_cast<std::uint16_t>(le(bytes, body, 2));
            const std::uint32_t channels = le(bytes, body + 2, 2);
            const std::uint32_t rate = le(bytes, body + 4, 4);
            blockAlign = static_cast<std::uint16_t>(le(bytes, body + 12, 2));
            bits = static_cast<std::uint16_t>(le(bytes, body + 14, 2));
            if (format == wavExtensible) {
                constexpr std::size_t extensibleFormat = 40;
                if (held < extensibleFormat) throw undecodable(name, "its extensible format chunk is cut short");
                // The first two bytes of the sub-format replace the marker, so the checks on the
                // samples see the real encoding.
                format = static_cast<std::uint16_t>(le(bytes, body + 24, 2));
            }
            checkChannelsAndRate(name, channels, rate);
            layout.channels = static_cast<int>(channels);
            layout.rate = static_cast<int>(rate);
            haveFormat = true;
        } else if (startsWith(bytes, at, "data")) {
            // The frame size comes from the format chunk, so the samples cannot be measured
            // without it.
            if (!haveFormat) throw undecodable(name, "its samples come before their format");
            const bool pcm = format == wavPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == wavFloat && (bits == 32 || bits == 64);
            if (!pcm && !floating) {
                throw undecodable(name, "it holds " + std::to_string(bits) + "-bit samples of encoding " +
                                            std::to_string(format) + ", not PCM or float");
            }
            layout.isFloat = floating;
            layout.bytesPerSample = bits / 8;
            // Never 0: the channels were checked to be at least 1 and the accepted bit depths give
            // at least one byte, so the divisions below are sound.
            const int frameBytes = layout.channels * layout.bytesPerSample;
            if (blockAlign != frameBytes) {
                throw undecodable(name, "its block align of " + std::to_string(blockAlign) + " is not the " +
                                            std::to_string(frameBytes) + " bytes of a frame");
            }
            // Keeps whole frames only: with 4-byte frames, 1002 bytes held give 1000.
            layout.data = std::span(bytes).subspan(body, held - held % static_cast<std::size_t>(frameBytes));
            // Uses the size the header claims, not the bytes held, so a cut file still reports its
            // full claim. 1764000 bytes of 16-bit stereo at 44100 Hz claim 10 seconds.
            layout.claimedSeconds = static_cast<double>(size) / frameBytes / layout.rate;
            return layout;
        }
        // Chunks are padded to an even size.
        at = body + static_cast<std::size_t>(size) + size % 2;
    }
    // Reached when the chunks run out before any data chunk; a data chunk either returns or
    // throws.
    throw undecodable(name, haveFormat ? "it holds no samples" : "it has no format chunk");
}

}  // namespace keyfall::audio::detail
