#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace keyfall::testing {

struct ZipEntry {
    std::string name;
    Bytes content;
    // Stored entries keep their bytes as they are, so a test can find and damage them.
    bool stored = false;
};

// A zip archive built in memory with libzip, holding the entries in order.
Bytes makeZip(const std::vector<ZipEntry>& entries);

// Where the first entry's data starts: just after its local file header.
std::size_t firstEntryDataOffset(const Bytes& zip);

// Rewrites the uncompressed size of the first entry in both its local and its central header,
// as a forged or damaged archive would carry it.
void forgeFirstEntrySize(Bytes& zip, std::uint32_t size);

}  // namespace keyfall::testing
