#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "catalog/catalog_start_up.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "services/deployment_settings.h"

namespace keyfall::engine {
class Log;
}
namespace keyfall::services {
class DeviceInfo;
}

namespace keyfall::app {

// The player's stores in the data folder, opened at start-up: the song store and the preferences
// (each recovered first when its file is damaged), the credentials, with the player's stats attached.
class PlayerData {
public:
    PlayerData(const std::filesystem::path& dataFolder, const services::DeploymentSettings& settings, engine::Log& log);

    // Brings the song store up to date as the main menu does, then keeps a good copy of it and of
    // the preferences; both copies follow every later commit.
    catalog::CatalogStartUp& startCatalog(const services::DeviceInfo& device, std::function<void()> showChangelog);

    storage::PreferenceStore& preferences() { return preferences_; }

private:
    std::filesystem::path dataFolder_;
    storage::PreferenceStore preferences_;
    storage::FileCredentialStore credentials_;
    std::string contentBaseUrl_;
    std::optional<catalog::CatalogStartUp> catalog_;
    engine::Log& log_;
};

}  // namespace keyfall::app
