#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace keyfall::assets {
class AssetArchive;
class AssetArchives;
}  // namespace keyfall::assets
namespace keyfall::audio {
class Timeline;
}

namespace keyfall::gameplay {

// A song archive that cannot be played; the message says which file and why.
class SongArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decrypts a downloaded song archive in memory, opens it among the open archives and loads the
// timeline named `assetName` with its clip. Nothing decrypted touches storage. The archive stays
// open until the open archives are unloaded.
std::shared_ptr<audio::Timeline> openSongArchive(const std::filesystem::path& file, const std::string& assetName,
                                                 assets::AssetArchives& archives);

// A song archive read on its own: the archive, not yet among the open ones, and its timeline.
struct ReadSongArchive {
    std::unique_ptr<assets::AssetArchive> archive;
    std::shared_ptr<audio::Timeline> timeline;
};
// What openSongArchive does but keeping the archive: it touches nothing shared but the configured pass
// phrase, so that it may run on a worker thread while frames go on.
ReadSongArchive readSongArchive(const std::filesystem::path& file, const std::string& assetName);

// Decrypts the file and loads the timeline `assetName` with its clip, as openSongArchive does, then
// lets it go; a SongArchiveError says why it is no song archive. A download is kept only once it passes.
void checkSongArchive(const std::filesystem::path& file, const std::string& assetName);

}  // namespace keyfall::gameplay
