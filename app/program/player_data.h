#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "catalog/catalog_start_up.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "services/deployment_settings.h"

namespace keyfall::engine {
class Log;
}
namespace keyfall::services {
class DeviceInfo;
}

namespace keyfall::app {

// The player's data folder: `override` (the --data-dir) when given, else the desktop's per-user folder for
// Keyfall; see storage::resolveDataFolder.
std::filesystem::path playerDataFolder(std::optional<std::filesystem::path> override);

// The player's stores in the data folder, opened at start-up once this game holds the folder: the
// song store and the preferences (each brought back from its good copy first when its file is
// damaged, emptied or lost), the credentials, with the player's stats attached.
class PlayerData {
public:
    PlayerData(const std::filesystem::path& dataFolder, const services::DeploymentSettings& settings, engine::Log& log);

    // Brings the song store up to date as the main menu does, then keeps a good copy of it and of
    // the preferences; both copies follow every later commit.
    catalog::CatalogStartUp& startCatalog(const services::DeviceInfo& device,
                                          catalog::CatalogStartUp::ShowChangelog showChangelog);

    storage::PreferenceStore& preferences() { return preferences_; }

private:
    std::filesystem::path dataFolder_;
    engine::Log& log_;
    storage::DataFolderLock lock_;
    storage::PreferenceStore preferences_;
    std::unique_ptr<storage::CredentialStore> credentials_;
    std::string contentBaseUrl_;
    std::optional<catalog::CatalogStartUp> catalog_;
};

}  // namespace keyfall::app
