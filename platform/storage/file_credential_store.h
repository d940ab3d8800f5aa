#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/storage/credential_store.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

// A credential file that does not read as one; it can be kept aside and an empty store started.
class CredentialFileDamaged : public StorageError {
public:
    using StorageError::StorageError;
};

// The desktop credential store: one file that only the user may read or write (mode 0600 from its
// first byte, and put back to 0600 on open), replaced whole on every change. Values are UTF-8 text.
class FileCredentialStore : public CredentialStore {
public:
    // Opens the store; a missing file is an empty store, a damaged one a CredentialFileDamaged.
    explicit FileCredentialStore(std::filesystem::path path);

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    void save(const Values& values);

    std::filesystem::path path_;
    Values values_;
};

}  // namespace keyfall::storage
