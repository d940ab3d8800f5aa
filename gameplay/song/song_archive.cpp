/*
 * Turns an encrypted song file into an open asset archive and a playable timeline, all in memory.
 * readSongArchive() does the work in three steps: decrypt, open, load the timeline.
 * openSongArchive() adds the result to the open archives, while checkSongArchive() goes through
 * the same steps and discards it. Crypto, storage, asset and audio errors are rethrown as
 * SongArchiveError with the file named, so callers can handle one type.
 */
#include "gameplay/song/song_archive.h"

#include <optional>

#include "gameplay/archive_crypto/encryption.h"
#include "platform/assets/asset_archives.h"
#include "platform/assets/asset_error.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/music/timeline.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/crypto/crypto_error.h"
#include "platform/storage/storage_error.h"

namespace keyfall::gameplay {

namespace {

std::string describe(const std::filesystem::path& file) { return "song archive " + file.string(); }

// An empty result is refused here, so the archive constructor always gets at least one byte and
// the message can say what was wrong.
Bytes decrypt(const std::filesystem::path& file) {
    Bytes plain;
    try {
        plain = Encryption::Decrypt(file);
    } catch (const crypto::CryptoError& e) {
        throw SongArchiveError(describe(file) +
                               " does not decrypt (a wrong pass phrase or salt, or damaged data): " + e.what());
    } catch (const storage::StorageError& e) {
        throw SongArchiveError(describe(file) + " cannot be read: " + e.what());
    }
    if (plain.empty()) throw SongArchiveError(describe(file) + " is empty");
    return plain;
}

// Returns the error instead of throwing it, so the throw stays visible in both callers' catch
// blocks.
SongArchiveError notAnArchive(const std::filesystem::path& file, const assets::AssetError& e) {
    return SongArchiveError(describe(file) + " is not an asset archive: " + e.what());
}

// Asked before loading so that a missing entry gets its own message. For the asset name "tune" the
// archive must contain "tune.timeline.json".
void requireTimeline(const std::filesystem::path& file, const assets::AssetArchive& archive,
                     const std::string& assetName) {
    if (!archive.contains(assetName + ".timeline.json")) {
        throw SongArchiveError(describe(file) + " holds no timeline named " + assetName);
    }
}

std::shared_ptr<audio::Timeline> loadTimeline(const std::filesystem::path& file, const assets::AssetArchive& archive,
                                              const std::string& assetName) {
    // Stays outside the try: it already throws a SongArchiveError that names the file.
    requireTimeline(file, archive, assetName);
    try {
        return audio::loadTimeline(archive, assetName);
    } catch (const audio::AudioError& e) {
        throw SongArchiveError(describe(file) + ": " + e.what());
    } catch (const assets::AssetError& e) {
        throw SongArchiveError(describe(file) + ": " + e.what());
    }
}

}  // namespace

ReadSongArchive readSongArchive(const std::filesystem::path& file, const std::string& assetName) {
    Bytes plain = decrypt(file);
    ReadSongArchive read;
    try {
        read.archive = std::make_unique<assets::AssetArchive>(std::move(plain));
    } catch (const assets::AssetError& e) {
        throw notAnArchive(file, e);
    }
    // Loaded from the archive's final place in the result, so both are returned together. If this
    // throws, the archive is released with the local result.
    read.timeline = loadTimeline(file, *read.archive, assetName);
    return read;
}

std::shared_ptr<audio::Timeline> openSongArchive(const std::filesystem::path& file, const std::string& assetName,
                                                 assets::AssetArchives& archives) {
    ReadSongArchive read = readSongArchive(file, assetName);
    // Reached only when the timeline has loaded, so an archive that fails never joins the open
    // ones.
    archives.keep(std::move(read.archive));
    return std::move(read.timeline);
}

void checkSongArchive(const std::filesystem::path& file, const std::string& assetName) {
    Bytes plain = decrypt(file);
    // Optional so that construction can sit inside the try while the archive lives on for the load
    // below. It is destroyed on return and never joins the open archives.
    std::optional<assets::AssetArchive> archive;
    try {
        archive.emplace(std::move(plain));
    } catch (const assets::AssetError& e) {
        throw notAnArchive(file, e);
    }
    // Its clip is decoded once here, so that a kept archive is one that plays.
    loadTimeline(file, *archive, assetName);
}

}  // namespace keyfall::gameplay
