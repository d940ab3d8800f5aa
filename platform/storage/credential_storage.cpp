/*
 * Chooses where credentials live, and gets past a damaged credential file by renaming it and
 * opening the path again. The file store is opened in both cases: behind the Secret Service it
 * holds what that refused, and without the service it stands alone.
 */
#include "platform/storage/credential_storage.h"

#include <chrono>

#include "platform/storage/fallback_credential_store.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/secret_service_credential_store.h"

namespace keyfall::storage {

namespace {

constexpr const char* credentialFile = "credentials.json";

// Moves a damaged credential file out of the way under a free name.
std::filesystem::path setAside(const std::filesystem::path& path) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside;
    // The empty path makes the first round run; later rounds add a number while the name is taken,
    // as .damaged-1000, then .damaged-1000-2. Renaming onto a taken name would replace that file.
    for (int attempt = 1; aside.empty() || storage::exists(aside); ++attempt) {
        aside = path;
        aside += ".damaged-" + std::to_string(seconds.count()) + (attempt > 1 ? "-" + std::to_string(attempt) : "");
    }
    std::filesystem::rename(path, aside);
    return aside;
}

std::unique_ptr<CredentialStore> openFile(const std::filesystem::path& path, const CredentialNotes& notes) {
    try {
        return std::make_unique<FileCredentialStore>(path);
    } catch (const CredentialFileDamaged& damaged) {
        std::filesystem::path aside = setAside(path);
        notes.error(std::string(damaged.what()) + "; kept it as " + aside.string() + " and started an empty one");
        // The path is free now, so this opens as an empty store. Errors other than damage are not
        // caught here and reach the caller.
        return std::make_unique<FileCredentialStore>(path);
    }
}

}  // namespace

std::unique_ptr<CredentialStore> openCredentialStore(const std::filesystem::path& dataFolder,
                                                     const CredentialNotes& notes) {
    const std::filesystem::path file = dataFolder / credentialFile;
    std::string whyNot;
    if (auto secretService = SecretServiceCredentialStore::connect(dataFolder, whyNot)) {
        return std::make_unique<FallbackCredentialStore>(std::move(secretService), openFile(file, notes), file.string(),
                                                         notes.error);
    }
    notes.info("The password is kept in the owner-only file " + file.string() + ": " + whyNot);
    return openFile(file, notes);
}

}  // namespace keyfall::storage
