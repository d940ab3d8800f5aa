#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/song_info.h"
#include "menu/song_list/song_records.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Animator;
class Object;
}  // namespace keyfall::engine
namespace keyfall::ui {
class LoopVerticalList;
class Scrollbar;
class Text;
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
    // The changelog's list of the songs an upgrade added.
    ui::Text* changelogText = nullptr;
    // Brings the song store up to date for this version (seeding it on a first start) and returns
    // every stored song; without it the songs are only read.
    std::function<std::vector<catalog::SongInfoRef>()> seedCatalog;

    // Kept by the code.
    engine::Object* savedFooterIcon = nullptr;
    catalog::DatabaseHelper* helper = nullptr;
    std::int32_t countPlayedSong = 0;
    // The list the song list's rows show by index; shared with the cache it was taken from.
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songs = std::make_shared<std::vector<catalog::SongInfoRef>>();
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songUnlock;
    std::shared_ptr<std::vector<catalog::SongInfoRef>> songAlls;
    // The one record of each song that every list, cache and the sticky bar hold; each read of the
    // store goes through it.
    SongRecords records;

    // Seeds and reads the catalog.
    void awake() override;
    // Enlarges the home icon.
    void start() override;

    void showHome();
    void showMusic();
    void showSearchBar();
    void showSetting();
    // Stops the song list's preview: the player leaves the list, or something else is heard.
    void stopPreview();
    // Enlarges the footer icon of a tab (1 home, 2 music, 3 search, 4 settings); any other value only
    // shrinks the one enlarged before.
    void animateHomeIcon(std::int32_t flag);
    void refreshCell();
    void reinitAllSong();
    // Drops the cached tab lists, so the next visit of a tab reads its songs again.
    void resetSongList();
    void showDialogRating();
    void slideOutDiamond();
    void slideOutNotes();
    // Opens the changelog with the titles of the songs an upgrade added.
    void showChangelog(const std::vector<std::string>& addedSongs);
    // Loads the play scene in the background with the progress ring.
    engine::Routine startPlayScene();

private:
    // The list shows `list` from its first row on.
    void showList(std::shared_ptr<std::vector<catalog::SongInfoRef>> list);
    void setTriggers(engine::Object* pressed);
    // The tab's list: the cache if there is one, else read from the store and cached as a copy.
    void takeCached(std::shared_ptr<std::vector<catalog::SongInfoRef>>& cache, bool unlockedOnly);
    void placeHomePanelTop(float top);
};

}  // namespace keyfall::menu
