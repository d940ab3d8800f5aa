#pragma once

#include <cstdint>

#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::menu {

class CanvasController;
class MenuController;
class SongTrailerController;

// The controller of a list row's play, preview and buy buttons.
class ButtonController : public engine::Component {
public:
    std::int32_t index = 0;
    // The row this button belongs to.
    engine::Object* parent = nullptr;
    catalog::SongInfoRef songInfo;
    // The preview button's spinner.
    engine::Object* circleLoading = nullptr;
    // Found among the button's ancestors.
    MenuController* script = nullptr;
    CanvasController* canvas = nullptr;
    SongTrailerController* songTrailerController = nullptr;

    void awake() override;

    // The play button: the row's song becomes the current one and is launched.
    void startPlayingSong();
    void startPlayScene();
    // The preview button: fetches and plays the song's preview, or stops it when it plays.
    void downloadSongTrailer();
    // The buy button of a row in the older layout.
    void buy();
    void playNotesClick();

private:
    void replaceItemParent();
};

}  // namespace keyfall::menu
