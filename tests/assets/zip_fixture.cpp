/*
 * Patches or locates fields of a zip at their fixed offsets, reading and writing little-endian
 * numbers; access goes through at(), so a buffer that is too short throws.
 */
#include "tests/assets/zip_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace keyfall::testing {

std::size_t firstEntryDataOffset(const Bytes& zip) {
    auto le16 = [&](std::size_t at) { return static_cast<std::size_t>(zip.at(at) | zip.at(at + 1) << 8); };
    // Local file header: 30 fixed bytes, then the name and the extra field.
    return 30 + le16(26) + le16(28);
}

void forgeFirstEntrySize(Bytes& zip, std::uint32_t size) {
    auto put32 = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i) zip.at(at + i) = static_cast<std::uint8_t>(size >> (8 * i));
    };
    const Bytes centralSignature = {'P', 'K', 1, 2};
    auto central = std::search(zip.begin(), zip.end(), centralSignature.begin(), centralSignature.end());
    if (central == zip.end()) throw std::runtime_error("forging a zip: no central directory");
    // The uncompressed size lies 22 bytes into the local header and 24 into the central one; both
    // change so that they still agree.
    put32(22);
    put32(static_cast<std::size_t>(central - zip.begin()) + 24);
}

}  // namespace keyfall::testing
