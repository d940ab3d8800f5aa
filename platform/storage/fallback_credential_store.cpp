/*
 * Sends each new value to the desktop's store first and turns to the file when that refuses, so a
 * value found in the file is the newest one and get() asks there first.
 */
#include "platform/storage/fallback_credential_store.h"

#include "platform/storage/storage_error.h"

namespace keyfall::storage {

FallbackCredentialStore::FallbackCredentialStore(std::unique_ptr<CredentialStore> store,
                                                 std::unique_ptr<CredentialStore> file, std::string fileName,
                                                 std::function<void(const std::string&)> error)
    : store_(std::move(store)), file_(std::move(file)), fileName_(std::move(fileName)), error_(std::move(error)) {}

std::optional<std::string> FallbackCredentialStore::get(std::string_view key) const {
    if (auto kept = file_->get(key)) return kept;
    return store_->get(key);
}

void FallbackCredentialStore::set(std::string_view key, std::string_view value) {
    try {
        store_->set(key, value);
    } catch (const StorageError& refused) {
        file_->set(key, value);
        error_(std::string(refused.what()) + "; kept it in the owner-only file " + fileName_);
        return;
    }
    // The store now has the newest value; an older one left in the file would hide it, as get()
    // looks there first.
    file_->erase(key);
}

void FallbackCredentialStore::erase(std::string_view key) {
    file_->erase(key);
    store_->erase(key);
}

}  // namespace keyfall::storage
