#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

std::filesystem::path askPlatform(const std::function<std::filesystem::path()>& platformFolder) {
    try {
        return platformFolder();
    } catch (const StorageError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw StorageError(std::string("cannot find the data folder: ") + e.what());
    }
}

// Creates what is missing of the folder as the per-user folder is made, readable by the owner only;
// folders that were there keep their permissions.
void createOwnerOnly(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const std::filesystem::path& part : folder) {
        reached /= part;
        if (part.empty() || ::mkdir(reached.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw StorageError("cannot create the data folder " + folder.string() + ": " +
                           std::generic_category().message(errno));
    }
}

}  // namespace

std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> override,
                                        const std::function<std::filesystem::path()>& platformFolder) {
    std::filesystem::path folder = override ? std::move(*override) : askPlatform(platformFolder);
    // The paths stored under the folder (a downloaded song's file) must hold from any working folder.
    std::error_code error;
    folder = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) throw StorageError("cannot find the data folder " + folder.string() + ": " + error.message());
    createOwnerOnly(folder);
    if (!std::filesystem::is_directory(folder, error)) {
        throw StorageError("the data folder " + folder.string() + " is not a folder");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StorageError("the data folder " + folder.string() +
                           " is not writable: " + std::generic_category().message(errno));
    }
    return folder;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path lockFile = folder / LOCK_FILE;
    // Close-on-exec matters for the lock: it belongs to the open file, so a program started from
    // here that inherited the descriptor could keep the folder locked after this process ended.
    descriptor_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        throw StorageError("cannot open the lock file " + lockFile.string() + ": " +
                           std::generic_category().message(errno));
    }
    // The kernel lets go of the lock with the process, however it ends, so no stale lock is left.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // close() may change errno, so the reason is saved first.
        int error = errno;
        ::close(descriptor_);
        if (error == EWOULDBLOCK) {
            throw StorageError("Keyfall is already running with the data folder " + folder.string() +
                               "; close it first or give another --data-dir");
        }
        throw StorageError("cannot lock the data folder " + folder.string() + ": " +
                           std::generic_category().message(error));
    }
    // Cleaning waits for the lock, as another holder's temporaries may still be in use. The
    // destructor does not run if this throws, hence the close by hand.
    try {
        removeLeftoverTemporaries(folder);
    } catch (...) {
        ::close(descriptor_);
        throw;
    }
}

// Closing gives up the lock; the lock file itself stays in the folder.
DataFolderLock::~DataFolderLock() { ::close(descriptor_); }

}  // namespace keyfall::storage
