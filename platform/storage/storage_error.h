#pragma once

#include <stdexcept>
#include <string>

namespace keyfall::storage {

// A file, folder or database that could not be read or written; the message names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A database file that SQLite finds damaged or not a database at all. The caller can keep the file
// aside and start over with a fresh one.
class DatabaseDamaged : public StorageError {
public:
    using StorageError::StorageError;
};

// A database that cannot be used now for a reason outside the file: another program's lock, a
// read-only file or disk, a full disk, an input/output error, no permission. It is not damage: the
// file must be left as it is, and the player told why.
class StoreUnavailable : public StorageError {
public:
    enum class Cause { Locked, ReadOnly, DiskFull, IoError, NoAccess };

    StoreUnavailable(Cause cause, const std::string& message) : StorageError(message), cause_(cause) {}
    Cause cause() const { return cause_; }
    // The cause in words for the player ("the disk is full").
    static const char* describe(Cause cause);

private:
    Cause cause_;
};

}  // namespace keyfall::storage
