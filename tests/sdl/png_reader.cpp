/*
 * Turns a PNG file into packed RGBA rows: the signature is checked, the chunks are walked up to
 * IEND while the IDAT data is gathered, and the joined data is inflated and stripped of its filter
 * bytes. Each check that fails throws std::runtime_error, so a test stops with a reason before it
 * compares pixels.
 */
#include "tests/sdl/png_reader.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/bytes.h"

namespace keyfall::testing {

namespace {

// PNG integers have their highest byte first: 00 00 02 1C reads as 540.
std::uint32_t bigEndian(const Bytes& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the PNG ends inside a chunk");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

}  // namespace

sdl::RgbaImage readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    Bytes png(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
        throw std::runtime_error("not a PNG signature");
    }

    sdl::RgbaImage image;
    Bytes compressed;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        std::uint32_t length = bigEndian(png, at);
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, hence 12 + length.
        if (at + 12 + length > png.size()) throw std::runtime_error("the PNG ends inside a chunk");
        std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::uint8_t* data = png.data() + at + 8;
        // The CRC covers the type and the data but not the length field.
        uLong crc = crc32(0L, png.data() + at + 4, length + 4);
        if (crc != bigEndian(png, at + 8 + length)) throw std::runtime_error("bad CRC in chunk " + type);
        if (type == "IHDR") {
            image.width = static_cast<int>(bigEndian(png, at + 8));
            image.height = static_cast<int>(bigEndian(png, at + 12));
            // The length is tested first, so a shorter header's data is never indexed.
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
                throw std::runtime_error("not an 8-bit RGBA non-interlaced PNG");
            }
        } else if (type == "IDAT") {
            // The IDAT chunks together hold one zlib stream, so they are joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }

    std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Each row has a filter byte in front: 3 by 2 pixels take (12 + 1) * 2 = 26 bytes.
    uLongf size = static_cast<uLongf>((rowBytes + 1) * static_cast<std::size_t>(image.height));
    Bytes raw(size);
    // Too much data makes uncompress fail; too little shows in the size it writes back.
    if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        size != raw.size()) {
        throw std::runtime_error("the image data does not inflate to the image's size");
    }
    for (int y = 0; y < image.height; ++y) {
        auto row = raw.begin() + static_cast<std::ptrdiff_t>((rowBytes + 1) * static_cast<std::size_t>(y));
        if (*row != 0) throw std::runtime_error("row " + std::to_string(y) + " is filtered");
        image.pixels.insert(image.pixels.end(), row + 1, row + 1 + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return image;
}

}  // namespace keyfall::testing
