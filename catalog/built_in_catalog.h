#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/song_info.h"

namespace keyfall::catalog {

// Where a row's encrypted timeline archive lies under the content base URL; <name> is the row's fileName.
enum class ArchiveLocation {
    BetaArchive,    // asset_bundle/beta/asset_sq_<name>_encrypted
    LegacyArchive,  // asset_bundle/asset_sq_<name>_encrypted, the folder of the first releases
    CatDogArchive,  // asset_bundle/catdog/songs/asset_sq_<name>_encrypted
    JingleBellMp3,  // jingle_bell.mp3: an address a built-in row carries but never fetches
};

// Where a row's preview lies under the content base URL, if it has one.
enum class PreviewLocation {
    NoPreview,
    TesterTrailer,        // asset_bundle/tester/<name>_trailer.mp3
    TesterTrailerSpaced,  // the same plus one trailing space, as the address was first published
    CatDogTrailer,        // asset_bundle/catdog/trailers/<name>_trailer.mp3
    JingleBellPreview,    // jingle_bell.mp3
};

// Whether the game reads a row's timeline from its own resources or downloads it.
enum class TimelineSource { Download, BuiltIn };

struct Price {
    std::int32_t typeUnlock;
    std::int32_t scoreUnlock;
    bool isUnlock;

    static constexpr Price unlocked() { return {SongInfo::TYPE_SCORE, 0, true}; }
    // Playable from the start although a price is set; it is never charged.
    static constexpr Price unlockedScore(std::int32_t points) { return {SongInfo::TYPE_SCORE, points, true}; }
    static constexpr Price unlockedDiamonds(std::int32_t amount) { return {SongInfo::TYPE_DIAMOND, amount, true}; }
    static constexpr Price score(std::int32_t points) { return {SongInfo::TYPE_SCORE, points, false}; }
    static constexpr Price diamonds(std::int32_t amount) { return {SongInfo::TYPE_DIAMOND, amount, false}; }
};

// One row of the built-in catalog or of an upgrade group. Rows that play the same timeline share
// contentName, assetName and eventId; fileName tells their archives apart.
struct CatalogEntry {
    std::string_view songName;  // the title, byte for byte as stored
    Price price;
    std::string_view contentName;  // "JingleBell": the timeline's resource name
    std::string_view assetName;    // "jinglebell": the timeline asset inside the archive
    std::string_view eventId;      // the track that drives the tiles
    std::string_view fileName;     // "jingle_bell": the <name> in the row's archive and preview paths
    ArchiveLocation archive;
    PreviewLocation preview;
    TimelineSource timeline = TimelineSource::Download;
    std::string_view composer = {};  // stored with the record, never shown
};

// The rows an upgrade from a stored version code in [firstVersion, lastVersion] inserts, in order.
struct UpgradeGroup {
    std::int32_t firstVersion;
    std::int32_t lastVersion;
    std::span<const CatalogEntry> rows;
};

// The 250 rows inserted on the first start, in catalog order.
std::span<const CatalogEntry> catalogEntries();
// Every upgrade group, by ascending version range.
std::span<const UpgradeGroup> upgradeGroups();

// The row's archive address relative to the content base URL.
std::string archivePath(const CatalogEntry& entry);
// The row's preview address relative to the content base URL; empty when it has none.
std::string previewPath(const CatalogEntry& entry);

// A new record for the row, with the column values every catalog row shares.
SongInfoRef makeSongInfo(const CatalogEntry& entry, const std::string& contentBaseUrl);
// New records for the whole catalog, in catalog order; contentBaseUrl ends in "/".
std::vector<SongInfoRef> getListSong1(const std::string& contentBaseUrl);
// New records for the group whose version range holds storedVersion; empty when none does.
std::vector<SongInfoRef> upgradeGroupFor(std::int32_t storedVersion, const std::string& contentBaseUrl);

}  // namespace keyfall::catalog
