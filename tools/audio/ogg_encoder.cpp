/*
 * Encodes interleaved samples as an Ogg Vorbis file in memory. VorbisStream holds the encoder and
 * the page stream: headers go out first, then chunks of samples, then an empty write that ends the
 * stream. Samples become blocks, blocks become packets and packets fill pages, which are appended
 * to the output as they complete.
 */
#include "tools/audio/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace keyfall::tools {

namespace {

constexpr float vorbisQuality = 0.4f;
constexpr std::size_t chunkFrames = 4096;
// Fixed, so the same sound always makes the same file.
constexpr int streamSerial = 1;

// The page points into memory the ogg stream owns, so its bytes are copied before the next call on
// the stream.
void appendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis and libogg states of one encoding, cleared in reverse order.
class VorbisStream {
public:
    // Each state is set up from the one before it. If the settings are refused, the info is
    // cleared by hand, because a constructor that throws never reaches the destructor.
    VorbisStream(int rate, int channels) : channels_(channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, vorbisQuality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("Vorbis: the encoder refused its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, streamSerial);
    }
    ~VorbisStream() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis states hold pointers to one another, so a copy would point into the original
    // and be cleared twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    void writeHeaders(Bytes& out) {
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        // Flushed rather than left to fill a page, because Vorbis audio must begin on a fresh page
        // after the headers.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out, page);
    }

    // Hands over interleaved samples; an empty span ends the stream.
    void write(std::span<const float> samples, Bytes& out) {
        const auto channels = static_cast<std::size_t>(channels_);
        const std::size_t frames = samples.size() / channels;
        if (frames != 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            for (std::size_t f = 0; f < frames; ++f) {
                // libvorbis wants one array per channel: in stereo, frame 3 of channel 1 comes
                // from sample 3 * 2 + 1 = 7.
                for (std::size_t c = 0; c < channels; ++c) buffer[c][f] = samples[f * channels + c];
            }
        }
        // A count of 0 tells libvorbis that the input is over, so a write without frames must be
        // the last.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        ogg_packet packet;
        ogg_page page;
        // One chunk may complete no block or several, so blocks are drained until none is ready;
        // the remainder waits inside the encoder for the next write.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) appendPage(out, page);
            }
        }
        // Until now only full pages went out; the end of the stream pushes out the partly filled
        // last one.
        if (samples.empty()) {
            while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out, page);
        }
    }

private:
    int channels_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

Bytes encodeOgg(std::span<const float> samples, int rate, int channels) {
    VorbisStream stream(rate, channels);
    Bytes out;
    stream.writeHeaders(out);
    // Counted in whole frames, so a chunk never splits the channels of one frame.
    const auto chunkSamples = chunkFrames * static_cast<std::size_t>(channels);
    for (std::size_t start = 0; start < samples.size(); start += chunkSamples) {
        stream.write(samples.subspan(start, std::min(chunkSamples, samples.size() - start)), out);
    }
    // Needed even when there are no samples: it releases the audio still held in the encoder and
    // marks the end of the stream.
    stream.write({}, out);
    return out;
}

}  // namespace keyfall::tools
