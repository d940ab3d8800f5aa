#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace keyfall::storage {

// The folder that holds the player's data, as an absolute path: the override when given (created if
// missing), else the platform's per-user folder, asked of `platformFolder` only then (it may create it, and
// may throw std::runtime_error). A folder that cannot be found, created or written is a StorageError.
std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> override,
                                        const std::function<std::filesystem::path()>& platformFolder);

// This process's hold on a data folder: one game at a time uses a folder. Taking it also removes
// what writes killed halfway left there, since nobody else can be writing.
class DataFolderLock {
public:
    static constexpr const char* LOCK_FILE = "keyfall.lock";

    // Takes the folder's lock file; a folder held by another game is a StorageError that says so.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace keyfall::storage
