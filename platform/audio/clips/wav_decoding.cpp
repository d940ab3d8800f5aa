/*
 * Turns the samples of a WAV file into floats at the output rate. The layout read from the header
 * says where they lie and how they are stored; sampleAt converts them one at a time, and blocks of
 * them go to the sink.
 */
#include <cstdint>
#include <cstring>

#include "platform/audio/clips/clip_decoding.h"
#include "platform/audio/clips/clip_formats.h"
#include "platform/audio/clips/clip_sink.h"

namespace keyfall::audio::detail {

namespace {

// One stored sample as a float in -1..1.
float sampleAt(const std::uint8_t* at, const WavLayout& layout) {
    if (layout.isFloat) {
        if (layout.bytesPerSample == 4) {
            float value;
            // Copied rather than cast, because a sample in the file's bytes need not be aligned
            // for its type.
            std::memcpy(&value, at, sizeof value);
            return value;
        }
        double value;
        std::memcpy(&value, at, sizeof value);
        return static_cast<float>(value);
    }
    // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
    if (layout.bytesPerSample == 1) return (static_cast<float>(at[0]) - 128) / 128;
    // Little-endian signed integers, read into the top of an int32.
    std::uint32_t bits = 0;
    // The last byte lands in the top bits and brings the sign with it, so every width shares one
    // divisor. The 16-bit bytes 00 40 become 0x40000000, which is 0.5.
    for (int i = 0; i < layout.bytesPerSample; ++i)
        bits |= std::uint32_t{at[i]} << (8 * (4 - layout.bytesPerSample + i));
    return static_cast<float>(static_cast<std::int32_t>(bits)) / 2147483648.0f;
}

}  // namespace

DecodedSound decodeWav(const std::string& name, const Bytes& bytes, int outputRate) {
    const WavLayout layout = readWavLayout(name, bytes);
    // Checks the length the header claims, while the frame count below comes from the bytes really
    // there.
    checkClaimedLength(name, layout.claimedSeconds);
    const auto frameBytes = static_cast<std::size_t>(layout.channels * layout.bytesPerSample);
    const std::size_t frames = layout.data.size() / frameBytes;
    ClipSink sink(name, layout.rate, layout.channels, outputRate, static_cast<double>(frames) / layout.rate);
    constexpr std::size_t blockFrames = 4096;
    std::vector<float> block(blockFrames * static_cast<std::size_t>(layout.channels));
    for (std::size_t first = 0; first < frames; first += blockFrames) {
        // The last block may be short: 10000 frames go as 4096, 4096 and 1808.
        const std::size_t count = std::min(blockFrames, frames - first);
        const std::uint8_t* at = layout.data.data() + first * frameBytes;
        for (std::size_t i = 0; i < count * static_cast<std::size_t>(layout.channels); ++i) {
            block[i] = sampleAt(at + i * static_cast<std::size_t>(layout.bytesPerSample), layout);
        }
        sink.add(block.data(), count);
    }
    return sink.finish();
}

}  // namespace keyfall::audio::detail
