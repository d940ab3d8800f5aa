/*
 * Opens the player's stores in the data folder and hands them, with the deployment settings, to
 * the catalog and battle code, which keep this setup behind static functions. The constructor must
 * have run before startCatalog(), which brings the catalog up and then renews the copies that a
 * later start can fall back on.
 */
#include "app/player_data.h"

#include "battle/battle_settings.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/database_recovery.h"

namespace keyfall::app {

namespace {

constexpr const char* preferencesFile = "preferences.sqlite";
constexpr const char* preferencesCopyFile = "preferences.sqlite.good";

// The preference store, checked first: a damaged file gives way to the copy kept at the last start.
std::filesystem::path checkedPreferences(const std::filesystem::path& dataFolder, engine::Log& log) {
    std::filesystem::path file = dataFolder / preferencesFile;
    storage::RecoveryReport report = storage::recoverDamagedDatabase(file, dataFolder / preferencesCopyFile);
    // Damage is logged but does not stop the start; the path is returned either way.
    if (report.outcome != storage::RecoveryReport::Outcome::Whole)
        log.error(report.describe("The player's preferences"));
    return file;
}

}  // namespace

// The file is checked while the path for preferences_ is being worked out, so before the store is
// constructed on it.
PlayerData::PlayerData(const std::filesystem::path& dataFolder, const services::DeploymentSettings& settings,
                       engine::Log& log)
    : dataFolder_(dataFolder),
      preferences_(checkedPreferences(dataFolder, log)),
      credentials_(dataFolder / "credentials.json"),
      contentBaseUrl_(settings.contentBaseUrl) {
    catalog::GameStats::attach(preferences_, credentials_,
                               {settings.packageName, settings.feedbackEmail, settings.defaultUserPassword});
    battle::configure(
        {settings.battleDatabaseUrl, settings.battleStorageUrl, settings.botUserId, settings.defaultUserPassword});
    // The folder and log are set before the first use of the instance here.
    catalog::DatabaseHelper::configure(dataFolder, log);
    catalog::DatabaseHelper::getInstance().recoverIfDamaged();
}

catalog::CatalogStartUp& PlayerData::startCatalog(const services::DeviceInfo& device,
                                                  std::function<void()> showChangelog) {
    catalog::DatabaseHelper& store = catalog::DatabaseHelper::getInstance();
    // A second call replaces the start-up object, which ends references returned earlier.
    catalog_.emplace(store, device, contentBaseUrl_, std::move(showChangelog));
    catalog_->run();
    // Copied only after run() has returned; if it throws, the earlier copies stay.
    store.keepGoodCopy();
    storage::keepGoodCopy(dataFolder_ / preferencesFile, dataFolder_ / preferencesCopyFile);
    return *catalog_;
}

}  // namespace keyfall::app
