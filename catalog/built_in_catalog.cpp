/*
 * Turns the compact catalog and upgrade rows into full entries, and the entries into song records.
 * The entries are spelled out once, on first use, and kept until the program ends, so the spans
 * handed out stay valid. Song records are made anew on each request, either for the whole catalog
 * or for the upgrade group that covers a stored version. Archive and preview paths are worked out
 * from an entry's location values and file name, then appended to the content base URL.
 */
#include "catalog/built_in_catalog.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include "catalog/catalog_rows.h"
#include "catalog/content_names.h"

namespace keyfall::catalog {

namespace {

// Column values every catalog and upgrade row carries; the store assigns the real id on insert.
constexpr std::int64_t placeholderSongId = 1;
constexpr std::int32_t catalogDesireScore = 379;
constexpr float catalogDefaultSpeed = 10;

std::vector<SongInfoRef> makeSongInfos(std::span<const CatalogEntry> entries, const std::string& contentBaseUrl) {
    std::vector<SongInfoRef> songs;
    songs.reserve(entries.size());
    for (const CatalogEntry& entry : entries) songs.push_back(makeSongInfo(entry, contentBaseUrl));
    return songs;
}

// The rows with their names spelled out; the entries' names point into names.
struct SpelledCatalog {
    // A deque because adding at its end leaves the earlier elements where they are; a vector would
    // move them as it grew and could leave the entries' views dangling. Moving the whole struct
    // keeps these views valid, but a copy's entries would still point into the original.
    std::deque<ContentNames> names;
    std::vector<CatalogEntry> entries;
    // Owns the rows that the groups refer to, one list for each group in the same order.
    std::vector<std::vector<CatalogEntry>> groupEntries;
    std::vector<UpgradeGroup> groups;

    CatalogEntry spell(const CatalogRow& row) {
        const ContentNames& spelled = names.emplace_back(contentNamesOf(row.key));
        return {row.songName,     row.price,   spelled.contentName, spelled.assetName, spelled.eventId,
                spelled.fileName, row.archive, row.preview,         row.timeline,      row.composer};
    }
};

// Starts from a copy of the first catalog row with the same key and replaces its price, and its
// song name only if one is given. The key stays, so both rows spell the same content names. An
// unknown key throws, which makes the first use of the catalog fail.
CatalogRow repeatedRow(const RepeatedRow& repeated) {
    const auto rows = catalogRows();
    const auto found = std::ranges::find(rows, repeated.key, &CatalogRow::key);
    if (found == rows.end()) throw std::logic_error("upgrade row repeats no catalog row: " + std::string(repeated.key));
    CatalogRow row = *found;
    row.price = repeated.price;
    if (!repeated.songName.empty()) row.songName = repeated.songName;
    return row;
}

// A group's row either repeats a catalog row or is written out in full; the second kind is used as
// it stands.
CatalogRow writtenRow(const GroupRow& row) {
    if (const auto* repeated = std::get_if<RepeatedRow>(&row)) return repeatedRow(*repeated);
    return std::get<CatalogRow>(row);
}

SpelledCatalog spellCatalog() {
    SpelledCatalog catalog;
    for (const CatalogRow& row : catalogRows()) catalog.entries.push_back(catalog.spell(row));
    for (const UpgradeGroupRows& group : upgradeGroupRows()) {
        std::vector<CatalogEntry>& entries = catalog.groupEntries.emplace_back();
        for (const GroupRow& row : group.rows) entries.push_back(catalog.spell(writtenRow(row)));
    }
    // The groups are made only after each entry list is complete, since a list that grew later
    // could leave its group pointing at freed memory. Index i pairs a list with the group rows it
    // was built from.
    for (std::size_t i = 0; i < catalog.groupEntries.size(); ++i) {
        const UpgradeGroupRows& group = upgradeGroupRows()[i];
        catalog.groups.push_back({group.firstVersion, group.lastVersion, catalog.groupEntries[i]});
    }
    return catalog;
}

const SpelledCatalog& spelledCatalog() {
    // Initialised on the first call, and only once even if several threads arrive together. If
    // spelling throws, the next call tries again.
    static const SpelledCatalog catalog = spellCatalog();
    return catalog;
}

}  // namespace

std::span<const CatalogEntry> catalogEntries() { return spelledCatalog().entries; }

std::span<const UpgradeGroup> upgradeGroups() { return spelledCatalog().groups; }

// The path is relative to the content base URL. A file name of "song" in the beta archive gives
// "asset_bundle/beta/asset_sq_song_encrypted", while the Jingle Bell case ignores the file name.
std::string archivePath(const CatalogEntry& entry) {
    const std::string name(entry.fileName);
    switch (entry.archive) {
        case ArchiveLocation::BetaArchive: return "asset_bundle/beta/asset_sq_" + name + "_encrypted";
        case ArchiveLocation::LegacyArchive: return "asset_bundle/asset_sq_" + name + "_encrypted";
        case ArchiveLocation::CatDogArchive: return "asset_bundle/catdog/songs/asset_sq_" + name + "_encrypted";
        case ArchiveLocation::JingleBellMp3: return "jingle_bell.mp3";
    }
    return {};
}

std::string previewPath(const CatalogEntry& entry) {
    const std::string name(entry.fileName);
    switch (entry.preview) {
        case PreviewLocation::NoPreview: return {};
        case PreviewLocation::TesterTrailer: return "asset_bundle/tester/" + name + "_trailer.mp3";
        // Differs from the plain tester trailer only by the space at the end, which is part of the
        // path and must survive any tidying.
        case PreviewLocation::TesterTrailerSpaced: return "asset_bundle/tester/" + name + "_trailer.mp3 ";
        case PreviewLocation::CatDogTrailer: return "asset_bundle/catdog/trailers/" + name + "_trailer.mp3";
        case PreviewLocation::JingleBellPreview: return "jingle_bell.mp3";
    }
    return {};
}

// Base URL and path are joined with nothing between them, so the base has to end in a slash. The
// editor path is "AudioClips/" plus the content name for a built-in timeline and "sq/" plus the
// name otherwise.
SongInfoRef makeSongInfo(const CatalogEntry& entry, const std::string& contentBaseUrl) {
    const bool isBuiltIn = entry.timeline == TimelineSource::BuiltIn;
    const std::string contentName(entry.contentName);
    std::string pathInEditor = (isBuiltIn ? "AudioClips/" : "sq/") + contentName;
    std::string urlSoundTrack = contentBaseUrl + archivePath(entry);
    // Uses the constructor without a preview argument, because joining the empty preview path to
    // the base would give the bare base URL as the preview's address.
    if (entry.preview == PreviewLocation::NoPreview) {
        return std::make_shared<SongInfo>(placeholderSongId, std::string(entry.songName), entry.price.typeUnlock,
                                          entry.price.scoreUnlock, 0, entry.price.isUnlock, catalogDesireScore, 0,
                                          std::string(entry.composer), catalogDefaultSpeed, std::move(urlSoundTrack),
                                          std::string(entry.assetName), std::move(pathInEditor), !isBuiltIn,
                                          std::string(entry.eventId));
    }
    return std::make_shared<SongInfo>(placeholderSongId, std::string(entry.songName), entry.price.typeUnlock,
                                      entry.price.scoreUnlock, 0, entry.price.isUnlock, catalogDesireScore, 0,
                                      std::string(entry.composer), catalogDefaultSpeed, std::move(urlSoundTrack),
                                      std::string(entry.assetName), std::move(pathInEditor), !isBuiltIn,
                                      std::string(entry.eventId), contentBaseUrl + previewPath(entry));
}

std::vector<SongInfoRef> getListSong1(const std::string& contentBaseUrl) {
    return makeSongInfos(catalogEntries(), contentBaseUrl);
}

// Both ends of a group's version range count, so a group from 3 to 5 serves stored versions 3, 4
// and 5. If ranges overlap the first group wins, and a version outside all of them gives an empty
// list.
std::vector<SongInfoRef> upgradeGroupFor(std::int32_t storedVersion, const std::string& contentBaseUrl) {
    for (const UpgradeGroup& group : upgradeGroups()) {
        if (storedVersion >= group.firstVersion && storedVersion <= group.lastVersion) {
            return makeSongInfos(group.rows, contentBaseUrl);
        }
    }
    return {};
}

}  // namespace keyfall::catalog
