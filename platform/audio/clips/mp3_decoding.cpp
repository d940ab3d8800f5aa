/*
 * Turns an MP3 held in memory into float samples at the output rate. The bytes are wrapped in a
 * cursor that libmpg123 reads and seeks through callbacks, so it can scan the stream for its
 * length first. That length is checked against the limit and sizes the sink, and then decoded
 * blocks go through the sink one by one. Failures leave as an AudioError naming the clip.
 */
#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoding.h"
#include "platform/audio/clips/clip_sink.h"

namespace keyfall::audio::detail {

namespace {

// The bytes as libmpg123's seekable source, so that it can count the frames before decoding.
struct Memory {
    const Bytes& bytes;
    // Stays within 0..bytes.size(): reads stop at the end and seeks are bounds-checked, so the
    // subtraction in readMemory cannot wrap.
    std::size_t at = 0;
};

// A read near the end gives fewer bytes than wanted, and one at the end gives 0, which libmpg123
// takes as the end of the file.
mpg123_ssize_t readMemory(void* source, void* into, std::size_t wanted) {
    auto& memory = *static_cast<Memory*>(source);
    const std::size_t given = std::min(wanted, memory.bytes.size() - memory.at);
    if (given > 0) std::memcpy(into, memory.bytes.data() + memory.at, given);
    memory.at += given;
    return static_cast<mpg123_ssize_t>(given);
}

off_t seekMemory(void* source, off_t offset, int whence) {
    auto& memory = *static_cast<Memory*>(source);
    const auto size = static_cast<off_t>(memory.bytes.size());
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(memory.at) : size;
    // Compared before adding, so base + offset cannot overflow. With 100 bytes and the cursor at
    // 40, SEEK_CUR accepts -40 to 60; landing exactly on the end is allowed.
    if (offset < -base || offset > size - base) return -1;
    memory.at = static_cast<std::size_t>(base + offset);
    return static_cast<off_t>(memory.at);
}

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

AudioError undecodable(const std::string& name, const std::string& why) {
    return AudioError("clip " + name + ": cannot decode: " + why);
}

// Float output at any rate MPEG has, in the file's own channels; gapless (on by default) takes the
// encoder's delay and padding off by the LAME tag, so the first sample is the first that went in.
std::unique_ptr<mpg123_handle, HandleDeleter> openDecoder(const std::string& name, Memory& memory) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) throw undecodable(name, std::string("no MP3 decoder: ") + mpg123_plain_strerror(error));
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats first, so that just the float ones added below remain; the block
    // buffer and the byte arithmetic in decodeMp3 count on floats.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    // The callbacks have to be in place before the handle is opened on `memory`, which it borrows
    // and does not own.
    if (mpg123_replace_reader_handle(handle.get(), readMemory, seekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle.get(), &memory) != MPG123_OK) {
        throw undecodable(name, std::string("no MP3 stream: ") + mpg123_strerror(handle.get()));
    }
    return handle;
}

}  // namespace

DecodedSound decodeMp3(const std::string& name, const Bytes& bytes, int outputRate) {
    // Declared before the handle so that it is destroyed after it: closing the decoder must still
    // find its source alive.
    Memory memory{bytes};
    const auto handle = openDecoder(name, memory);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Counts the frames through the whole file without decoding them.
    if (mpg123_scan(handle.get()) != MPG123_OK ||
        mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
        throw undecodable(name, std::string("no MP3 frames: ") + mpg123_strerror(handle.get()));
    }
    // Counted in samples per channel, so dividing by the rate gives seconds: 441000 at 44100 Hz is
    // 10 s.
    const off_t length = mpg123_length(handle.get());
    if (length < 0) throw undecodable(name, "its length cannot be read");
    checkClaimedLength(name, static_cast<double>(length) / static_cast<double>(rate));

    ClipSink sink(name, static_cast<int>(rate), channels, outputRate,
                  static_cast<double>(length) / static_cast<double>(rate));
    constexpr std::size_t blockFrames = 8192;
    // Room for two channels; a mono file simply gets up to 16384 frames into the same block.
    std::vector<float> block(blockFrames * 2);
    while (true) {
        std::size_t done = 0;
        const int result = mpg123_read(handle.get(), block.data(), block.size() * sizeof(float), &done);
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            mpg123_getformat(handle.get(), &newRate, &newChannels, &encoding);
            // A report that repeats the same format is harmless, but the sink was built for one
            // rate and channel count and cannot follow a change.
            if (newRate != rate || newChannels != channels) {
                throw undecodable(name, "its frames change their rate or channels");
            }
        }
        // `done` is in bytes: a full block of 65536 bytes is 16384 floats, or 8192 stereo frames.
        const std::size_t frames = done / sizeof(float) / static_cast<std::size_t>(channels);
        // Added before the result is judged, since the call that reports the end may also deliver
        // samples.
        if (frames > 0) sink.add(block.data(), frames);
        if (result == MPG123_DONE) break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            throw undecodable(name, std::string("its MP3 data is damaged: ") + mpg123_strerror(handle.get()));
        }
    }
    return sink.finish();
}

}  // namespace keyfall::audio::detail
