#include "tools/audio/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace keyfall::tools {

namespace {

// Piano in mono stays clear at 80 kbps; joint stereo codes what the channels share once, so two
// channels need less than twice that. LAME's quality 7 is several times faster than its default.
constexpr int monoBitrateKbps = 80;
constexpr int stereoBitrateKbps = 128;
constexpr int lameQuality = 7;
constexpr int chunkFrames = 1 << 16;

struct LameCloser {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
};

}  // namespace

Bytes encodeMp3(std::span<const float> samples, int rate, int channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("LAME: only one or two channels");
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) throw std::runtime_error("LAME: cannot start the encoder");
    lame_set_num_channels(lame.get(), channels);
    if (channels == 1) lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_out_samplerate(lame.get(), rate);
    lame_set_brate(lame.get(), channels == 1 ? monoBitrateKbps : stereoBitrateKbps);
    lame_set_quality(lame.get(), lameQuality);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME: the encoder refused its settings");

    Bytes out;
    // The worst case LAME documents: 1.25 times the samples plus 7200 bytes.
    Bytes buffer(chunkFrames * 5 / 4 + 7200);
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t start = 0; start < frames; start += chunkFrames) {
        const auto count = static_cast<int>(std::min<std::size_t>(chunkFrames, frames - start));
        const float* at = samples.data() + start * static_cast<std::size_t>(channels);
        const int written = channels == 1 ? lame_encode_buffer_ieee_float(lame.get(), at, nullptr, count, buffer.data(),
                                                                          static_cast<int>(buffer.size()))
                                          : lame_encode_buffer_interleaved_ieee_float(
                                                lame.get(), at, count, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) throw std::runtime_error("LAME: encoding failed (" + std::to_string(written) + ")");
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) throw std::runtime_error("LAME: flushing failed (" + std::to_string(flushed) + ")");
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The first frame was written as a placeholder; now that the length is known, fill in the tag.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("LAME: no tag frame");
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

}  // namespace keyfall::tools
