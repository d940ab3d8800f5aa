#include "catalog/catalog_start_up.h"

#include <set>
#include <utility>

#include "catalog/built_in_catalog.h"
#include "catalog/content_addresses.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"

namespace keyfall::catalog {

CatalogStartUp::CatalogStartUp(DatabaseHelper& store, InstalledGame installed, std::string contentBaseUrl,
                               ShowChangelog showChangelog)
    : store_(store),
      installed_(installed),
      contentBaseUrl_(std::move(contentBaseUrl)),
      showChangelog_(std::move(showChangelog)) {}

void CatalogStartUp::run() {
    initData();
    songs = store_.getAllSongs();
    // The first-start flag may be cleared while the store is empty, when its file was lost.
    if (songs.empty()) {
        insertListSongToDb();
        songs = store_.getAllSongs();
    }
    bringAddressesToCurrentBase();
}

void CatalogStartUp::bringAddressesToCurrentBase() {
    std::vector<SongInfoRef> moved;
    for (const SongInfoRef& song : songs) {
        std::string track = rebasedContentAddress(song->urlSoundTrack, contentBaseUrl_);
        std::string trailer = rebasedContentAddress(song->urlTrailer, contentBaseUrl_);
        if (track == song->urlSoundTrack && trailer == song->urlTrailer) continue;
        song->urlSoundTrack = std::move(track);
        song->urlTrailer = std::move(trailer);
        moved.push_back(song);
    }
    if (!moved.empty()) store_.updateListSongs(moved);
}

void CatalogStartUp::insertListSongToDb() {
    songs = getListSong1(contentBaseUrl_);
    store_.insertListSongs(songs);
}

void CatalogStartUp::initData() {
    checkVersionAndUpdate();
    if (GameStats::isFirstTimeInit()) {
        std::vector<SongInfoRef> stored = store_.getAllSongs();
        if (stored.empty()) {
            insertListSongToDb();
        } else {
            insertMissingCatalogSongs(stored);
        }
        GameStats::toggleFirstTimeInit();
    }
}

void CatalogStartUp::insertMissingCatalogSongs(const std::vector<SongInfoRef>& stored) {
    // Songs are already there when the first start was cut short halfway through its insert, or when
    // the preferences were lost while the store was kept: inserting the whole catalog again would
    // double every song and hide the player's progress behind the copies.
    std::set<std::pair<std::string, std::string>> present;
    for (const SongInfoRef& song : stored) present.emplace(song->songName, song->pathInEditor);
    std::vector<SongInfoRef> missing;
    for (SongInfoRef& song : getListSong1(contentBaseUrl_)) {
        if (!present.contains({song->songName, song->pathInEditor})) missing.push_back(std::move(song));
    }
    store_.insertListSongs(missing);
}

void CatalogStartUp::checkVersionAndUpdate() {
    if (!installed_.mobile) return;
    std::int32_t current = installed_.versionCode;
    std::int32_t stored = GameStats::getCurrentVersionCode();
    if (stored >= current) return;
    if (stored == 0) {
        // A fresh installation: the whole catalog comes from the first-start insert.
        GameStats::setCurrentVersionCode(current);
        return;
    }
    // Groups of releases before 62 are chosen by the stored code alone.
    if (stored < 62) insertGroup(stored);
    if (stored == 63) {
        showChangelog_({});
    } else if (stored == 62) {
        insertGroup(62);
    }
    if (stored >= 63 && stored <= 65) insertGroup(63);
    if (stored >= 66 && stored <= 71) insertGroup(66);
    GameStats::setCurrentVersionCode(current);
}

void CatalogStartUp::insertGroup(std::int32_t storedVersion) {
    std::vector<SongInfoRef> group = upgradeGroupFor(storedVersion, contentBaseUrl_);
    if (group.empty()) return;
    store_.insertListSongs(group);
    std::vector<std::string> titles;
    for (const SongInfoRef& song : group) titles.push_back(song->songName);
    showChangelog_(titles);
}

}  // namespace keyfall::catalog
