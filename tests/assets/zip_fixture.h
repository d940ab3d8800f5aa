#pragma once

#include <cstdint>

#include "platform/bytes.h"

namespace keyfall::testing {

// Zip archives are made with tools/zip_writer.h; these damage one as a forged or broken download would.

// Where the first entry's data starts: just after its local file header.
std::size_t firstEntryDataOffset(const Bytes& zip);

// Rewrites the uncompressed size of the first entry in both its local and its central header,
// as a forged or damaged archive would carry it.
void forgeFirstEntrySize(Bytes& zip, std::uint32_t size);

}  // namespace keyfall::testing
