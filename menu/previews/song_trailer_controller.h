#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/widgets/sprite.h"

namespace keyfall::audio {
class AudioSource;
class Clip;
}  // namespace keyfall::audio
namespace keyfall::engine {
class Object;
}
namespace keyfall::ui {
class Button;
}

namespace keyfall::menu {

// Plays a song's short preview from its list row. A preview is downloaded once into the data folder,
// remembered in the song's record and played from that file from then on. One controller owns the one
// preview player, on an audio player of its own object (not the song's), and knows which row shows the
// selected preview; a second press on that row pauses it, and every new press starts from the beginning.
class SongTrailerController : public engine::Component {
public:
    // The preview address of the song last asked for; none while nothing is selected. Class-wide, so a
    // row can tell without the controller whether its song's preview is the one playing.
    static inline std::optional<std::string> currentUrlTrailer;
    static inline bool isPlaying = false;

    // Set by the scene: the preview button's look while its preview plays, and otherwise.
    ui::Sprite pause;
    ui::Sprite play;
    // Where downloaded previews are kept, named "<songId>_trailer".
    std::filesystem::path persistentDataPath;

    // Kept by the code. The audio player of this object (one is added if the scene holds none).
    audio::AudioSource* audioSource = nullptr;
    // The preview button and spinner of the row that shows the selected song.
    ui::Button* btnPlay = nullptr;
    engine::Object* circleLoading = nullptr;
    catalog::SongInfoRef savedSongInfo;

    // Whether the preview of this song is the one playing.
    static bool isSongTrailerPlaying(const catalog::SongInfo& si);

    void start() override;
    // A preview that has played to its end shows the row's play look again.
    void update() override;
    void onApplicationPause(bool paused) override;

    // A row's preview button was pressed: pauses the preview if it is this song's and plays, else
    // selects the song's row and plays its preview from the kept file or a new download.
    void doDownloadFile(catalog::SongInfoRef info, ui::Button* button, engine::Object* circleLoadingImg);
    // The selected row's button shows `play` when a button is given; the given spinner is hidden.
    void showDefaultUI(ui::Button* buttonPlay, engine::Object* circleLoadingImg);
    void showDefaultUI();
    // Stops and forgets the selected preview (another tab is shown).
    void stopPlayingTrailer();
    // Stops everything before a run starts.
    void Reset();

    // Where a song's downloaded preview is kept.
    std::filesystem::path trailerPath(const catalog::SongInfo& song) const;

private:
    engine::Routine downloadRoutine(catalog::SongInfoRef info);
    engine::Routine loadLocalFile(catalog::SongInfoRef info, std::string path);
    void startPlaying(std::shared_ptr<audio::Clip> clip);
    void showButton(const ui::Sprite& look) const;
    // A kept preview that no longer plays is removed and its record cleared, so the next press
    // downloads it again.
    void forgetLocalTrailer(catalog::SongInfo& song);
};

}  // namespace keyfall::menu
