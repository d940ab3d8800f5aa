/*
 * Opens the player's stores in one data folder and connects them to the game's static access
 * points: GameStats, DatabaseHelper and the battle settings. The constructor locks the folder,
 * repairs what is damaged and attaches the stores. startCatalog() comes after it: it proves both
 * stores writable, updates the songs and only then renews the good copies.
 */
#include "app/program/player_data.h"

#include "battle/battle_settings.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/sdl/system/user_data_folder.h"
#include "platform/storage/credential_storage.h"
#include "platform/storage/database_recovery.h"
#include "services/device_info.h"

namespace keyfall::app {

namespace {

constexpr const char* preferencesFile = "preferences.sqlite";
// Recovery reads this file and startCatalog() writes it; both must use the same name, or a damaged
// store would find no copy.
constexpr const char* preferencesCopyFile = "preferences.sqlite.good";

// The preference store, checked first: a damaged, emptied or lost file gives way to its good copy.
// One that cannot be read now stops the start and stays as it is.
std::filesystem::path checkedPreferences(const std::filesystem::path& dataFolder, engine::Log& log) {
    std::filesystem::path file = dataFolder / preferencesFile;
    // Declared outside the lambda so that the outcome is still there once the retrying is over.
    storage::RecoveryReport report;
    storage::retryWhileUnavailable(
        [&] {
            report = storage::recoverDamagedDatabase(file, dataFolder / preferencesCopyFile,
                                                     catalog::GameStats::storeShape());
        },
        "The preference store cannot be read now");
    // Anything but an intact file is logged as an error, a successful repair included, and the
    // start goes on with the same path.
    if (report.outcome != storage::RecoveryReport::Outcome::Whole) log.error(report.describe("The preference store"));
    return file;
}

}  // namespace

std::filesystem::path playerDataFolder(std::optional<std::filesystem::path> override) {
    // The per-user folder is passed as a function, not as a value, so SDL is asked for it only if
    // resolveDataFolder calls it.
    return storage::resolveDataFolder(std::move(override), [] { return sdl::userDataFolder("Keyfall", "Keyfall"); });
}

// Members are built in the order the header declares them, so lock_ is held before
// checkedPreferences() may replace a file and before any store opens. On destruction the lock goes
// after the stores. Moving lock_ below them in the header would break both.
PlayerData::PlayerData(const std::filesystem::path& dataFolder, const services::DeploymentSettings& settings,
                       engine::Log& log)
    : dataFolder_(dataFolder),
      log_(log),
      lock_(dataFolder),
      preferences_(checkedPreferences(dataFolder, log)),
      credentials_(storage::openCredentialStore(dataFolder, {[&log](const std::string& line) { log.info(line); },
                                                             [&log](const std::string& line) { log.error(line); }})),
      contentBaseUrl_(settings.contentBaseUrl) {
    catalog::GameStats::attach(preferences_, *credentials_,
                               {settings.packageName, settings.feedbackEmail, settings.defaultUserPassword});
    battle::configure(
        {settings.battleDatabaseUrl, settings.battleStorageUrl, settings.botUserId, settings.defaultUserPassword});
    // The folder must be configured before the instance is used, and the recovery runs before any
    // song is read.
    catalog::DatabaseHelper::configure(dataFolder, log);
    catalog::DatabaseHelper::getInstance().recoverIfDamaged();
}

catalog::CatalogStartUp& PlayerData::startCatalog(const services::DeviceInfo& device,
                                                  catalog::CatalogStartUp::ShowChangelog showChangelog) {
    catalog::DatabaseHelper& store = catalog::DatabaseHelper::getInstance();
    // Before anything is played or bought: a run whose result cannot be stored would book half of it.
    storage::retryWhileUnavailable([&] { store.proveWritable(); }, "The song store cannot be written now");
    // Both stores are proved before the catalog update starts, so a store that cannot be written
    // stops the start before run() changes anything.
    storage::retryWhileUnavailable([&] { preferences_.proveWritable(); }, "The preference store cannot be written now");
    catalog_.emplace(store, catalog::InstalledGame{device.isMobile(), device.versionCode()}, contentBaseUrl_,
                     std::move(showChangelog));
    catalog_->run();
    // Copied after run(), so the good copy holds the updated catalog and not the state before it.
    store.keepGoodCopy();
    // False means the copy was left alone because it holds more of the player than the live store;
    // this is logged and the start goes on. The error callback uses log_ through `this` and serves
    // later commits too, so it needs this object after the method has returned.
    const bool copied = preferences_.keepGoodCopy(
        dataFolder_ / preferencesCopyFile,
        [this](const std::string& why) {
            log_.error("The good copy of the player's preferences could not follow a change: " + why);
        },
        catalog::GameStats::storeShape());
    if (!copied) {
        log_.error("The preference store holds less of the player than its good copy; the good copy is kept as it was");
    }
    // Refers to the object inside catalog_, so it is valid only while this PlayerData lives and
    // until another call replaces it.
    return *catalog_;
}

}  // namespace keyfall::app
