#pragma once

#include <stdexcept>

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

}  // namespace keyfall::storage
