// A song store left by an older release: the database file as found in the data folder, brought up
// to date the way the game starts (recovery, the upgrade from an older version code, the good copy).
#include <cstddef>
#include <cstdint>

#include "catalog/catalog_start_up.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "fuzz/fuzz_input.h"
#include "platform/engine/log.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "services/device_info.h"
#include "tests/support/temp_dir.h"

namespace {

// A phone on the current release.
class CurrentPhone : public keyfall::services::DeviceInfo {
public:
    std::int32_t versionCode() const override { return 72; }
    std::string versionName() const override { return "fuzz"; }
    bool isMobile() const override { return true; }
};

// The release whose store is upgraded: every later group of songs is added.
constexpr std::int32_t olderRelease = 25;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keyfall;
    const testing::TempDir dir;
    engine::Log log;
    log.setEcho(false);
    storage::PreferenceStore preferences(dir / "preferences.sqlite");
    storage::FileCredentialStore credentials(dir / "credentials.json");
    catalog::GameStats::attach(preferences, credentials, {});
    catalog::GameStats::setCurrentVersionCode(olderRelease);
    catalog::GameStats::toggleFirstTimeInit();

    catalog::DatabaseHelper store(dir.path(), log);
    fuzz::writeInput(store.databasePath(), data, size);
    store.recoverIfDamaged();
    const CurrentPhone phone;
    catalog::CatalogStartUp startUp(store, phone, "http://content/", [] {});
    startUp.run();
    store.keepGoodCopy();
    return 0;
}
