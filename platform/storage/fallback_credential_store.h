#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/storage/credential_store.h"

namespace keyfall::storage {

// The desktop's store (the Secret Service) with the owner-only file behind it for what the store
// refuses at run time, say a keyring locked or gone since the game started: the value is then kept in
// the file, which one error line tells, rather than lost. A value in the file is the newer one and is
// read first; a later successful store into the desktop's store takes it out of the file.
class FallbackCredentialStore : public CredentialStore {
public:
    FallbackCredentialStore(std::unique_ptr<CredentialStore> store, std::unique_ptr<CredentialStore> file,
                            std::string fileName, std::function<void(const std::string&)> error);

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;

private:
    std::unique_ptr<CredentialStore> store_;
    std::unique_ptr<CredentialStore> file_;
    std::string fileName_;
    std::function<void(const std::string&)> error_;
};

}  // namespace keyfall::storage
