#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalog/song_info.h"

namespace keyfall::catalog {

class DatabaseHelper;

// What the start-up needs to know of the installed game: whether it is a device's installation, whose
// store upgrades follow the version code, and that code.
struct InstalledGame {
    bool mobile = false;
    std::int32_t versionCode = 0;
};

// Brings the song store up to date when the main menu is created: the version upgrade, the
// first-start insert of the built-in catalog, and the refill of a store found empty. It holds the
// menu's current song list.
class CatalogStartUp {
public:
    // Told the titles of the songs an upgrade added, to show them in the changelog dialog.
    using ShowChangelog = std::function<void(const std::vector<std::string>& addedSongs)>;

    CatalogStartUp(DatabaseHelper& store, InstalledGame installed, std::string contentBaseUrl,
                   ShowChangelog showChangelog);

    // The whole start-up sequence; afterwards `songs` holds every stored song, its content addresses
    // under the current content base.
    void run();
    // Inserts the built-in catalog and keeps it as the current song list.
    void insertListSongToDb();
    // Inserts the songs of the release the stored version code belongs to, and stores the new code.
    void checkVersionAndUpdate();
    // The upgrade, then the first-start insert.
    void initData();

    // The menu's current song list.
    std::vector<SongInfoRef> songs;

private:
    void insertGroup(std::int32_t storedVersion);
    // Moves the stored songs' archive and preview addresses to the current content base.
    void bringAddressesToCurrentBase();
    // A first start that finds songs stored adds only the catalog songs not among them.
    void insertMissingCatalogSongs(const std::vector<SongInfoRef>& stored);

    DatabaseHelper& store_;
    InstalledGame installed_;
    std::string contentBaseUrl_;
    ShowChangelog showChangelog_;
};

}  // namespace keyfall::catalog
