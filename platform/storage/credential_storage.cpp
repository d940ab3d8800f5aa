#include "platform/storage/credential_storage.h"

#include <chrono>
#include <utility>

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

// The owner-only file when the desktop offers no store: says where the password goes when the first
// one goes into the file, and not at every start after that.
class NotedFileStore : public CredentialStore {
public:
    NotedFileStore(std::unique_ptr<CredentialStore> file, std::filesystem::path path, std::string note,
                   std::function<void(const std::string&)> info)
        : file_(std::move(file)), path_(std::move(path)), note_(std::move(note)), info_(std::move(info)) {}

    std::optional<std::string> get(std::string_view key) const override { return file_->get(key); }
    void set(std::string_view key, std::string_view value) override {
        const bool first = !storage::exists(path_);
        file_->set(key, value);
        if (first && !note_.empty()) info_(std::exchange(note_, {}));
    }
    void erase(std::string_view key) override { file_->erase(key); }

private:
    std::unique_ptr<CredentialStore> file_;
    std::filesystem::path path_;
    std::string note_;
    std::function<void(const std::string&)> info_;
};

}  // namespace

std::unique_ptr<CredentialStore> openCredentialStore(const std::filesystem::path& dataFolder,
                                                     const CredentialNotes& notes) {
    const std::filesystem::path file = dataFolder / credentialFile;
    std::string whyNot;
    if (auto secretService = SecretServiceCredentialStore::connect(dataFolder, whyNot)) {
        return std::make_unique<FallbackCredentialStore>(std::move(secretService), openFile(file, notes), file.string(),
                                                         notes.error);
    }
    return std::make_unique<NotedFileStore>(
        openFile(file, notes), file,
        "The password is kept in the owner-only file " + file.string() + ", readable by this user alone: " + whyNot,
        notes.info);
}

}  // namespace keyfall::storage
