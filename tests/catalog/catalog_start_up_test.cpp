/*
 * Runs CatalogStartUp against a real database, preference store and credential store in a
 * temporary folder, then checks which songs are stored, in what order, and which version code is
 * kept. The cases call run(), initData() or checkVersionAndUpdate() on objects built over the
 * fixture's stores, so a second startUp() in one test acts as the next launch of the same
 * installation. GameStats keeps its state in statics, so each test attaches it to its own stores
 * first. The last test checks the rewriting of content addresses alone, without a store.
 */
#include "catalog/catalog_start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/built_in_catalog.h"
#include "catalog/content_addresses.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

// The flag tells a device from a desktop. Only a device gets its version code written to the
// preferences, which the desktop cases below rely on.
InstalledGame phoneAt(std::int32_t code) { return {true, code}; }
InstalledGame desktopAt(std::int32_t code) { return {false, code}; }

// Has no gtest base of its own, so that both the plain tests and the parameterised Upgrade tests
// can combine it with the gtest class they need.
class StartUpFixture {
protected:
    StartUpFixture() {
        log.setEcho(false);
        GameStats::attach(preferences, credentials, {});
    }
    // The callback captures the fixture, so the returned object must not outlive the test. Calls
    // add up in changelogShown, while changelogSongs holds just the list of the latest call.
    CatalogStartUp startUp(InstalledGame installed) {
        return CatalogStartUp(store, installed, "http://content/", [this](const std::vector<std::string>& added) {
            ++changelogShown;
            changelogSongs = added;
        });
    }

    // Declared first because the stores below build their paths from it; members are destroyed in
    // reverse order, so the folder outlives them.
    testing::TempDir dir;
    engine::Log log;
    storage::PreferenceStore preferences{dir / "preferences.sqlite"};
    storage::FileCredentialStore credentials{dir / "credentials.json"};
    DatabaseHelper store{dir.path(), log};
    int changelogShown = 0;
    std::vector<std::string> changelogSongs;
};

class CatalogStartUpTest : public StartUpFixture, public ::testing::Test {};

TEST_F(CatalogStartUpTest, FreshInstallationOnADeviceStoresTheVersionThenTheWholeCatalog) {
    InstalledGame phone = phoneAt(72);
    CatalogStartUp start = startUp(phone);
    start.run();
    // An assertion that stops the test, since front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(start.songs.size(), 250u);
    EXPECT_EQ(start.songs.front()->songId, 1);
    EXPECT_EQ(start.songs.back()->songId, 250);
    EXPECT_EQ(std::count_if(start.songs.begin(), start.songs.end(), [](auto& s) { return s->isUnlock; }), 44);
    EXPECT_EQ(std::count_if(start.songs.begin(), start.songs.end(), [](auto& s) { return !s->isNeedDownload; }), 3);
    EXPECT_EQ(GameStats::getCurrentVersionCode(), 72);
    EXPECT_FALSE(GameStats::isFirstTimeInit());
    // The 250 songs of a first start are not announced as an upgrade.
    EXPECT_EQ(changelogShown, 0);

    // The next start inserts nothing more.
    startUp(phone).run();
    EXPECT_EQ(store.getAllSongs().size(), 250u);
}

TEST_F(CatalogStartUpTest, DesktopNeverWritesTheVersionAndInsertsTheCatalogOnce) {
    InstalledGame desktop = desktopAt(72);
    startUp(desktop).run();
    startUp(desktop).run();
    EXPECT_EQ(store.getAllSongs().size(), 250u);
    // Asks for the key itself, because getCurrentVersionCode() gives 0 for a missing version and
    // could not tell it from a stored 0. With no version to go by, something else has to keep the
    // second start from inserting again.
    EXPECT_FALSE(preferences.hasKey(GameStats::PREF_CURRENT_VERSION));
}

TEST_F(CatalogStartUpTest, AStoreFoundEmptyAfterTheFirstStartIsRefilled) {
    // Clears the flag that a fresh preference store reads as set, so the start sees an
    // installation that has run before but holds no songs.
    GameStats::toggleFirstTimeInit();
    InstalledGame desktop = desktopAt(72);
    CatalogStartUp start = startUp(desktop);
    start.run();
    EXPECT_EQ(start.songs.size(), 250u);
}

TEST_F(CatalogStartUpTest, FirstStartCutShortFinishesWithoutDoubles) {
    std::vector<SongInfoRef> firstHundred = getListSong1("http://content/");
    // Leaves rows 0 to 99 stored while the first-start flag is still set, as if the insertion had
    // stopped partway.
    firstHundred.resize(100);
    store.insertListSongs(firstHundred);
    InstalledGame desktop = desktopAt(72);
    startUp(desktop).run();
    std::vector<SongInfoRef> songs = store.getAllSongs();
    ASSERT_EQ(songs.size(), 250u);
    // Index 100 is the first row the cut-short start lacked. Together with the size and the last
    // id of 250, it shows that the catalog was continued and not inserted from the top again.
    EXPECT_EQ(songs[100]->songName, getListSong1("http://content/")[100]->songName);
    EXPECT_EQ(songs[249]->songId, 250);
}

TEST_F(CatalogStartUpTest, LostPreferencesKeepTheStoredSongsAndTheirProgress) {
    InstalledGame desktop = desktopAt(72);
    startUp(desktop).run();
    SongInfoRef bought = store.getSongAt(100);
    // A change the built-in catalog does not make by itself, so a row replaced by a fresh copy
    // would show up as locked.
    bought->isUnlock = true;
    store.updateSongInfo(*bought);

    testing::TempDir elsewhere;
    storage::PreferenceStore freshPreferences(elsewhere / "preferences.sqlite");
    // In the new preferences the first-start flag reads as set again, although the database
    // already holds the catalog. The start must therefore look at the stored songs too.
    GameStats::attach(freshPreferences, credentials, {});
    startUp(desktop).run();
    EXPECT_EQ(store.getAllSongs().size(), 250u);
    EXPECT_TRUE(store.getSongAt(100)->isUnlock);
    // freshPreferences ends with this test body, so the static GameStats goes back to the
    // fixture's store before that.
    GameStats::attach(preferences, credentials, {});
}

struct UpgradeCase {
    std::int32_t stored;
    std::int32_t current;
    std::size_t inserted;
    std::string firstInserted;  // empty when nothing is inserted
    int changelogs;
    std::int32_t versionAfter;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << "stored " << c.stored << ", application " << c.current; }

class Upgrade : public StartUpFixture, public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(Upgrade, InsertsTheGroupOfTheStoredVersionOnly) {
    const UpgradeCase& c = GetParam();
    InstalledGame phone = phoneAt(c.current);
    // An installation that already holds the catalog.
    startUp(desktopAt(c.stored)).run();
    // The desktop start above filled the catalog but wrote no version, so the version to upgrade
    // from is set by hand.
    GameStats::setCurrentVersionCode(c.stored);

    startUp(phone).checkVersionAndUpdate();

    std::vector<SongInfoRef> songs = store.getAllSongs();
    ASSERT_EQ(songs.size(), 250u + c.inserted);
    // Without an insertion there is no index 250 to read. With one, the catalog fills 0 to 249, so
    // index 250 is the first added song and gets id 251.
    if (c.inserted > 0) {
        EXPECT_EQ(songs[250]->songName, c.firstInserted);
        EXPECT_EQ(songs[250]->songId, 251);
        // The changelog names the songs the upgrade added.
        ASSERT_EQ(changelogSongs.size(), c.inserted);
        EXPECT_EQ(changelogSongs.front(), c.firstInserted);
    }
    EXPECT_EQ(changelogShown, c.changelogs);
    EXPECT_EQ(GameStats::getCurrentVersionCode(), c.versionAfter);
}

// A stored version gets its own group and not the later ones as well: 25 adds 12 songs, though 27
// and 30 have groups too. Versions 31 and 37 add nothing yet still move to 72, while a stored 80
// is not lowered to 72. Version 63 reports its 9 songs through two changelog calls.
INSTANTIATE_TEST_SUITE_P(
    StoredVersions, Upgrade,
    ::testing::Values(UpgradeCase{45, 50, 12, "Spring Time (Halvenor)", 1, 50},
                      UpgradeCase{25, 72, 12, "Be Fearless", 1, 72}, UpgradeCase{26, 72, 12, "Be Fearless", 1, 72},
                      UpgradeCase{27, 72, 8, "Happy Life", 1, 72}, UpgradeCase{30, 72, 7, "Flower Dance", 1, 72},
                      UpgradeCase{38, 72, 10, "Baa Baa Black Sheep", 1, 72},
                      UpgradeCase{42, 72, 7, "All Falls Down", 1, 72}, UpgradeCase{44, 72, 6, "Lucky You", 1, 72},
                      UpgradeCase{49, 72, 11, "Piano Ambient", 1, 72}, UpgradeCase{50, 72, 6, "Happy New Year", 1, 72},
                      UpgradeCase{51, 72, 9, "Astronomia - Coffin Dance", 1, 72},
                      UpgradeCase{57, 72, 9, "Astronomia - Coffin Dance", 1, 72},
                      UpgradeCase{61, 72, 12, "Sound Of The Shire", 1, 72},
                      UpgradeCase{62, 72, 4, "Carol The Bell - Dog Piano", 1, 72},
                      UpgradeCase{63, 72, 9, "Faded", 2, 72}, UpgradeCase{65, 72, 9, "Faded", 1, 72},
                      UpgradeCase{66, 72, 10, "Hope (Remix)", 1, 72}, UpgradeCase{71, 72, 10, "Hope (Remix)", 1, 72},
                      UpgradeCase{1, 72, 0, "", 0, 72}, UpgradeCase{24, 72, 0, "", 0, 72},
                      UpgradeCase{31, 72, 0, "", 0, 72}, UpgradeCase{37, 72, 0, "", 0, 72},
                      UpgradeCase{72, 72, 0, "", 0, 72}, UpgradeCase{80, 72, 0, "", 0, 80}));

TEST_F(CatalogStartUpTest, StoredVersionZeroWithTheFlagClearedOnlyStoresTheVersion) {
    GameStats::toggleFirstTimeInit();
    InstalledGame phone = phoneAt(72);
    // initData() on its own leaves the empty store empty; the missing version, read as 0, becomes
    // 72.
    startUp(phone).initData();
    EXPECT_TRUE(store.getAllSongs().empty());
    EXPECT_EQ(GameStats::getCurrentVersionCode(), 72);
}

TEST_F(CatalogStartUpTest, StoredContentAddressesFollowTheContentBaseAndProgressStays) {
    InstalledGame desktop = desktopAt(72);
    // Built directly because startUp() fixes the content base, and this test needs two different
    // ones.
    CatalogStartUp(store, desktop, "http://old.example/content/", [](const auto&) {}).run();
    SongInfoRef bought = store.getSongAt(60);
    bought->isUnlock = true;
    bought->bestScore = 300;
    store.updateSongInfo(*bought);

    CatalogStartUp moved(store, desktop, "https://cdn.example/v2/", [](const auto&) {});
    moved.run();
    std::vector<SongInfoRef> stored = store.getAllSongs();
    std::vector<SongInfoRef> fresh = getListSong1("https://cdn.example/v2/");
    ASSERT_EQ(stored.size(), fresh.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i]->songName);
        EXPECT_EQ(stored[i]->urlSoundTrack, fresh[i]->urlSoundTrack);
        EXPECT_EQ(stored[i]->urlTrailer, fresh[i]->urlTrailer);
        // The list kept in memory must carry the new addresses as well, not just the stored rows.
        EXPECT_EQ(moved.songs[i]->urlSoundTrack, fresh[i]->urlSoundTrack);
    }
    EXPECT_TRUE(store.getSongAt(60)->isUnlock);
    EXPECT_EQ(store.getSongAt(60)->bestScore, 300);
}

// The part of the path that belongs to the content set is kept and whatever stands before it is
// replaced, so a trailer keeps its asset_bundle/tester/ folders. An address already on the new
// base comes back unchanged, which makes repeated starts harmless. A song name outside the catalog
// and an empty address are left alone.
TEST(RebasedContentAddress, MovesOnlyTheCatalogsOwnAddresses) {
    struct Case {
        const char* stored;
        const char* rebased;
    };
    const Case cases[] = {
        {"http://old/asset_bundle/asset_sq_jingle_bell_encrypted",
         "https://new/x/asset_bundle/asset_sq_jingle_bell_encrypted"},
        {"http://old/jingle_bell.mp3", "https://new/x/jingle_bell.mp3"},
        {"file:///srv/content/asset_bundle/tester/jingle_bell_trailer.mp3",
         "https://new/x/asset_bundle/tester/jingle_bell_trailer.mp3"},
        {"https://new/x/jingle_bell.mp3", "https://new/x/jingle_bell.mp3"},
        {"https://elsewhere/some_other_song.mp3", "https://elsewhere/some_other_song.mp3"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rebasedContentAddress(c.stored, "https://new/x/"), c.rebased) << c.stored;
}

}  // namespace
}  // namespace keyfall::catalog
