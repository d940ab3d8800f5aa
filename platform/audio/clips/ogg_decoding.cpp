/*
 * Turns an Ogg Vorbis file held in memory into float samples at the output rate. libvorbisfile
 * reads the bytes through callbacks on a cursor, which lets it seek and report the total length
 * before decoding. Once that length passes the limit, blocks are decoded, interleaved and handed
 * to the sink until the stream ends. Chained streams are accepted as long as they share one rate
 * and channel count.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoding.h"
#include "platform/audio/clips/clip_sink.h"

namespace keyfall::audio::detail {

namespace {

// The bytes as libvorbisfile's seekable source.
struct Memory {
    const Bytes& bytes;
    std::size_t at = 0;
};

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<Memory*>(source);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, memory.bytes.size() - memory.at);
    if (given > 0) std::memcpy(into, memory.bytes.data() + memory.at, given);
    memory.at += given;
    // Like fread, the answer is a count of whole items rather than bytes; the guard keeps an item
    // size of 0 from dividing by zero.
    return size == 0 ? 0 : given / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<Memory*>(source);
    const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory.at) : size;
    // Bounds are tested before the cursor moves, so a refused seek leaves it where it was.
    if (offset < -base || offset > size - base) return -1;
    memory.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

AudioError undecodable(const std::string& name, const std::string& why) {
    return AudioError("clip " + name + ": cannot decode: " + why);
}

// Clears the decoder on every way out of decodeOggVorbis, exceptions included.
struct VorbisFile {
    OggVorbis_File file{};
    ~VorbisFile() { ov_clear(&file); }
};

}  // namespace

DecodedSound decodeOggVorbis(const std::string& name, const Bytes& bytes, int outputRate) {
    // Must outlive `vorbis`, which holds a pointer to it, hence the order of these two
    // declarations.
    Memory memory{bytes};
    VorbisFile vorbis;
    // No close callback: the bytes belong to the caller, so there is nothing to close.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&memory, &vorbis.file, nullptr, 0, callbacks) != 0) {
        // ov_clear is for an opened file only; a failed open has freed what it took.
        vorbis.file = OggVorbis_File{};
        throw undecodable(name, "it is no Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    // With -1 the total covers all chained streams together, in frames.
    const ogg_int64_t total = ov_pcm_total(&vorbis.file, -1);
    if (info == nullptr || total < 0) throw undecodable(name, "its length cannot be read");
    const int channels = info->channels;
    const auto rate = static_cast<int>(info->rate);
    checkClaimedLength(name, static_cast<double>(total) / rate);

    ClipSink sink(name, rate, channels, outputRate, static_cast<double>(total) / rate);
    std::vector<float> interleaved;
    while (true) {
        float** pcm = nullptr;
        int link = 0;
        constexpr int blockFrames = 4096;
        const long frames = ov_read_float(&vorbis.file, &pcm, blockFrames, &link);
        if (frames == 0) break;
        // A hole is a gap in the data, after which decoding can go on. OV_HOLE is negative, so
        // this test must come before the one for errors.
        if (frames == OV_HOLE) continue;
        if (frames < 0) throw undecodable(name, "its Vorbis data is damaged");
        const vorbis_info* linkInfo = ov_info(&vorbis.file, link);
        // Each block tells which chained stream it came from, and the sink can take just one
        // format.
        if (linkInfo == nullptr || linkInfo->channels != channels || linkInfo->rate != info->rate) {
            throw undecodable(name, "its streams change their rate or channels");
        }
        interleaved.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        for (long f = 0; f < frames; ++f) {
            // The library gives one array per channel, the sink wants them interleaved: in stereo,
            // frame 3 of channel 1 goes to index 7.
            for (int c = 0; c < channels; ++c) interleaved[static_cast<std::size_t>(f * channels + c)] = pcm[c][f];
        }
        sink.add(interleaved.data(), static_cast<std::size_t>(frames));
    }
    return sink.finish();
}

}  // namespace keyfall::audio::detail
