#pragma once

#include <string>
#include <vector>

#include "platform/bytes.h"

namespace keyfall::tools {

struct ZipEntry {
    std::string name;
    Bytes content;
    // Stored entries keep their bytes as they are: already compressed files gain nothing from
    // deflate, and a test can find and damage the bytes.
    bool stored = false;
};

// A zip archive of the entries, in order, made in memory. Entries carry a fixed date, so the same
// entries always make the same bytes.
Bytes zipArchive(const std::vector<ZipEntry>& entries);

}  // namespace keyfall::tools
