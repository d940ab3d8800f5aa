#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"

namespace keyfall::tools {

// A zip archive of the named files, made in memory. Entries carry a fixed date, so the same files
// always make the same bytes. Already compressed files (".mp3", ".ogg") are stored as they are.
Bytes zipArchive(const std::vector<std::pair<std::string, Bytes>>& files);

}  // namespace keyfall::tools
