#include "catalog/built_in_catalog.h"

#include <memory>
#include <utility>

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

}  // namespace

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
        case PreviewLocation::TesterTrailerSpaced: return "asset_bundle/tester/" + name + "_trailer.mp3 ";
        case PreviewLocation::CatDogTrailer: return "asset_bundle/catdog/trailers/" + name + "_trailer.mp3";
        case PreviewLocation::JingleBellPreview: return "jingle_bell.mp3";
    }
    return {};
}

SongInfoRef makeSongInfo(const CatalogEntry& entry, const std::string& contentBaseUrl) {
    const bool isBuiltIn = entry.timeline == TimelineSource::BuiltIn;
    const std::string contentName(entry.contentName);
    std::string pathInEditor = (isBuiltIn ? "AudioClips/" : "sq/") + contentName;
    std::string urlSoundTrack = contentBaseUrl + archivePath(entry);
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

std::vector<SongInfoRef> upgradeGroupFor(std::int32_t storedVersion, const std::string& contentBaseUrl) {
    for (const UpgradeGroup& group : upgradeGroups()) {
        if (storedVersion >= group.firstVersion && storedVersion <= group.lastVersion) {
            return makeSongInfos(group.rows, contentBaseUrl);
        }
    }
    return {};
}

}  // namespace keyfall::catalog
