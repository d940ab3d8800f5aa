#pragma once

#include <filesystem>
#include <optional>

namespace keyfall::storage {

// The folder that holds the player's data: the override when given (created if missing), else the
// platform's per-user folder for Keyfall. A folder that cannot be created or written is a StorageError.
std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> override);

}  // namespace keyfall::storage
