/*
 * Builds the whole PNG in memory as a signature and three chunks, then writes it in one go. The
 * image is checked first, so the helpers can count on positive sizes and exactly four bytes a
 * pixel. The file is opened only once the bytes are ready, so a bad image or a failed compression
 * leaves an existing file as it was.
 */
#include "platform/sdl/drawing/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/bytes.h"

namespace keyfall::sdl {

namespace {

// Shifts of 24, 16, 8 and 0 put the highest byte first, as PNG wants its numbers: 800 is 0x0320
// and becomes 00 00 03 20.
void appendBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk is its length, its type, its data and the CRC-32 of type and data.
void appendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, which the CRC must not cover. It is an index because the inserts may
    // move the buffer.
    std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

Bytes header(const RgbaImage& image) {
    Bytes data;
    appendBigEndian(data, static_cast<std::uint32_t>(image.width));
    appendBigEndian(data, static_cast<std::uint32_t>(image.height));
    // 8 bits a channel, colour type 6 (RGBA); compression, filter and interlace methods 0.
    data.insert(data.end(), {8, 6, 0, 0, 0});
    return data;
}

// Every row starts with filter type 0 (none), then the row's bytes as they are.
Bytes compressedRows(const RgbaImage& image) {
    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    Bytes raw;
    // One extra byte a row holds the filter type: 2 x 3 pixels make 3 rows of 9 bytes, 27 in all.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // The worst-case size. compress() replaces it with the real length, to which the buffer is
    // then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes compressed(size);
    if (compress(compressed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        throw std::runtime_error("cannot compress the image");
    }
    compressed.resize(size);
    return compressed;
}

}  // namespace

void writePng(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        throw std::invalid_argument("an image of " + std::to_string(image.width) + " x " +
                                    std::to_string(image.height) + " pixels needs " +
                                    std::to_string(image.width * image.height * 4) + " bytes");
    }
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(png, "IHDR", header(image));
    appendChunk(png, "IDAT", compressedRows(image));
    appendChunk(png, "IEND", {});

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the last buffered bytes, so the check below also catches their failure.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace keyfall::sdl
