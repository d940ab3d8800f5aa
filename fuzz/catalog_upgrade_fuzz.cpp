// A song store left by an older release: the database file as found in the data folder, brought up
// to date the way the game starts (recovery, the upgrade from an older version code, the good copy).
// The file is tried in place of the store, and in place of its good copy with the store lost. The
// start-up ends with songs to show, and every song the accepted store had unlocked, or had a best
// score for, keeps it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "catalog/catalog_start_up.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/rule.h"
#include "platform/engine/log.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace keyfall;

// A phone on the current release.
constexpr catalog::InstalledGame currentPhone{true, 72};

// The release whose store is upgraded: every later group of songs is added.
constexpr std::int32_t olderRelease = 25;

enum class Place { Store, GoodCopy };

void startUpWith(Place place, const std::uint8_t* data, std::size_t size) {
    const testing::TempDir dir;
    engine::Log log;
    log.setEcho(false);
    storage::PreferenceStore preferences(dir / "preferences.sqlite");
    storage::FileCredentialStore credentials(dir / "credentials.json");
    catalog::GameStats::attach(preferences, credentials, {});
    catalog::GameStats::setCurrentVersionCode(olderRelease);
    catalog::GameStats::toggleFirstTimeInit();

    catalog::DatabaseHelper store(dir.path(), log);
    fuzz::writeInput(place == Place::Store ? store.databasePath() : store.goodCopyPath(), data, size);
    store.recoverIfDamaged();
    std::map<std::int64_t, catalog::SongInfoRef> accepted;
    for (catalog::SongInfoRef& song : store.getAllSongs()) accepted.emplace(song->songId, std::move(song));

    catalog::CatalogStartUp startUp(store, currentPhone, "http://content/", [](const auto&) {});
    startUp.run();
    store.keepGoodCopy();

    fuzz::requireRule(!startUp.songs.empty(), "the start-up leaves songs to show");
    for (const auto& [id, before] : accepted) {
        const catalog::SongInfoRef after = store.getSongAt(id);
        fuzz::requireRule(after != nullptr, "a stored song stays stored");
        fuzz::requireRule(after->isUnlock || !before->isUnlock, "an unlocked song stays unlocked");
        fuzz::requireRule(after->bestScore >= before->bestScore, "a best score stays");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    startUpWith(Place::Store, data, size);
    startUpWith(Place::GoodCopy, data, size);
    return 0;
}
