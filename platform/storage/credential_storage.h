#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/credential_store.h"

namespace keyfall::storage {

// Where the lines of opening the credential storage go.
struct CredentialNotes {
    std::function<void(const std::string&)> info;
    std::function<void(const std::string&)> error;
};

// The desktop's protected credential storage for a data folder: the Secret Service when the session
// bus offers one whose default keyring takes new items, else the owner-only file in the folder, which
// one info line announces with the reason when the first password goes into it. What the Secret
// Service refuses later goes to the file with an error line. A damaged file is kept aside under a
// name of its own and an empty one started, which one error line tells.
std::unique_ptr<CredentialStore> openCredentialStore(const std::filesystem::path& dataFolder,
                                                     const CredentialNotes& notes);

}  // namespace keyfall::storage
