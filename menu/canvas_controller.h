#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/song_info.h"
#include "platform/engine/component.h"

namespace keyfall::engine {
class Animator;
class Object;
}  // namespace keyfall::engine
namespace keyfall::ui {
class LoopVerticalList;
class Scrollbar;
class RectTransform;
}  // namespace keyfall::ui
namespace keyfall::catalog {
class DatabaseHelper;
}

namespace keyfall::menu {

class SongTrailerController;

// The main menu screen: the header's counters, the four footer tabs and their panels, the sticky
// now-playing bar, the song list fed from `songs`, the rating prompt and the changelog.
class CanvasController : public engine::Component {
public:
    // Set by the scene.
    engine::Animator* notesAnim = nullptr;
    engine::Animator* diamondsAnim = nullptr;
    engine::Object* progressBar = nullptr;
    ui::LoopVerticalList* scrollRect = nullptr;
    ui::Scrollbar* scrollbar = nullptr;
    engine::Object* dialogChangelog = nullptr;
    engine::Object* panelHome = nullptr;
    engine::Object* panelMusic = nullptr;
    engine::Object* panelSearch = nullptr;
    engine::Object* panelSetting = nullptr;
    engine::Object* stickySong = nullptr;
    engine::Object* toggleHome = nullptr;
    engine::Object* toggleMusic = nullptr;
    engine::Object* toggleSearch = nullptr;
    engine::Object* toggleSetting = nullptr;
    SongTrailerController* songTrailerController = nullptr;
    engine::Object* ratingDialog = nullptr;

    // Kept by the code.
    engine::Object* savedFooterIcon = nullptr;
    catalog::DatabaseHelper* helper = nullptr;
    std::int32_t countPlayedSong = 0;
    // The list the song list's rows show by index; shared with the cache it was taken from.
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songs = std::make_shared<std::vector<catalog::SongInfoRef>>();
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songUnlock;
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songAlls;
};

}  // namespace keyfall::menu
