#include "gameplay/song_archive.h"

#include "gameplay/encryption.h"
#include "platform/assets/asset_archives.h"
#include "platform/assets/asset_error.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/timeline.h"
#include "platform/audio/timeline_loader.h"
#include "platform/crypto/crypto_error.h"
#include "platform/storage/storage_error.h"

namespace keyfall::gameplay {

std::shared_ptr<audio::Timeline> openSongArchive(const std::filesystem::path& file, const std::string& assetName,
                                                 assets::AssetArchives& archives) {
    const std::string name = "song archive " + file.string();
    Bytes plain;
    try {
        plain = Encryption::Decrypt(file);
    } catch (const crypto::CryptoError& e) {
        throw SongArchiveError(name + " does not decrypt (a wrong pass phrase or salt, or damaged data): " + e.what());
    } catch (const storage::StorageError& e) {
        throw SongArchiveError(name + " cannot be read: " + e.what());
    }
    if (plain.empty()) throw SongArchiveError(name + " is empty");

    assets::AssetArchive* archive = nullptr;
    try {
        archive = &archives.open(std::move(plain));
    } catch (const assets::AssetError& e) {
        throw SongArchiveError(name + " is not an asset archive: " + e.what());
    }
    if (!archive->contains(assetName + ".timeline.json")) {
        throw SongArchiveError(name + " holds no timeline named " + assetName);
    }
    try {
        return audio::loadTimeline(*archive, assetName);
    } catch (const audio::AudioError& e) {
        throw SongArchiveError(name + ": " + e.what());
    } catch (const assets::AssetError& e) {
        throw SongArchiveError(name + ": " + e.what());
    }
}

}  // namespace keyfall::gameplay
