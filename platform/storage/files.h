#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace keyfall::storage {

// The whole content of a file; a missing or unreadable file is a StorageError naming it.
Bytes readWhole(const std::filesystem::path& path);

// A file someone named, read whole: anything but a file (a folder, a device, a pipe) and a file of
// more than `mostBytes` is a StorageError saying so, before anything is read or waited for.
Bytes readWholeFile(const std::filesystem::path& path, std::size_t mostBytes);

// True when something exists at the path.
bool exists(const std::filesystem::path& path);

// Replaces the file with the bytes, all or nothing: the bytes go to a temporary file beside it that
// is flushed to the disk and renamed over the final name. After a crash or a failed write the final
// name holds either the old content or the new, never part of either, and a failure leaves no
// temporary file behind. With `permissions` the file has exactly those from its first byte;
// without, a new file gets the usual 0666 less the umask.
void writeWhole(const std::filesystem::path& path, const Bytes& bytes,
                std::optional<std::filesystem::perms> permissions = std::nullopt);

// A name for a temporary file beside `path`, of the kind removeLeftoverTemporaries recognises.
std::filesystem::path temporaryBeside(const std::filesystem::path& path, const std::string& tag);

// Removes the temporary files that writes killed halfway left in the folder (not in its subfolders).
// Only while no other process may be writing there.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace keyfall::storage
