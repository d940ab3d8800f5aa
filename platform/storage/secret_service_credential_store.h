#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/credential_store.h"

namespace keyfall::storage {

// Credentials in the desktop's Secret Service (through libsecret), each under its key and the data
// folder it belongs to, so that games on different folders keep apart.
class SecretServiceCredentialStore : public CredentialStore {
public:
    // The store when the session bus offers a Secret Service; else null, with the reason in `whyNot`.
    static std::unique_ptr<SecretServiceCredentialStore> connect(const std::filesystem::path& dataFolder,
                                                                 std::string& whyNot);

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;

private:
    explicit SecretServiceCredentialStore(std::string folder) : folder_(std::move(folder)) {}

    std::string folder_;
};

}  // namespace keyfall::storage
