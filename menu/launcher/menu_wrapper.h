#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalog/song_info.h"
#include "gameplay/interfaces/play_field_host.h"
#include "gameplay/interfaces/run_ads.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/scene.h"
#include "platform/engine/ui/widgets/sprite.h"

namespace keyfall::engine {
class Animator;
}
namespace keyfall::net {
class WebRequest;
}
namespace keyfall::services {
class AdsHelper;
class GoogleAnalyticsHelper;
}  // namespace keyfall::services
namespace keyfall::ui {
class Image;
class Text;
}  // namespace keyfall::ui
namespace keyfall::gameplay {
class MusicGameController;
}

namespace keyfall::menu {

class ButtonMenuController;
class CanvasController;
class MenuController;

// The root of the menu screen and the launcher of songs: it downloads a song's archive when the song
// needs one, has the song loaded, and opens the play field as its own child; when the player goes home
// it removes the play field again. It also owns the advertising of the game, the run's ads among them.
class MenuWrapper : public engine::Component, public gameplay::RunAds, public gameplay::PlayFieldHost {
public:
    // The list row whose play button started the current run.
    struct RowInfo {
        engine::Object* itemLayout;
        int index;
        catalog::SongInfoRef song;

        RowInfo(engine::Object* itemLayout, int index, catalog::SongInfoRef song)
            : itemLayout(itemLayout), index(index), song(std::move(song)) {}
    };

    // Set by the scene.
    engine::Object* circleLoading = nullptr;
    engine::Object* menuContent = nullptr;
    engine::Template playSceneTemplate;
    std::optional<RowInfo> itemClicked;
    engine::Object* instantiedTemplateMultiplayer = nullptr;
    engine::Animator* toggleHome = nullptr;
    engine::Animator* toggleMusic = nullptr;
    engine::Animator* toggleSetting = nullptr;
    ui::Text* textNotes = nullptr;
    ui::Text* textDiamonds = nullptr;
    ui::Text* songText = nullptr;
    ui::Sprite starHighLight;
    ui::Sprite starNormal;
    ui::Sprite crownHighlight;
    ui::Sprite crownNormal;
    ui::Image* CircleProgress = nullptr;
    // The sprites of the decorative flight, in the order they fly.
    engine::Object* santa1 = nullptr;
    engine::Object* santa2 = nullptr;
    engine::Object* santa3 = nullptr;
    engine::Object* santa4 = nullptr;
    // The progress display's percentage, status line and retry button.
    ui::Text* percentText = nullptr;
    ui::Text* status = nullptr;
    engine::Object* button = nullptr;
    // The song's timing engine and player, beside the launcher.
    gameplay::MusicGameController* mAudioScript = nullptr;
    ButtonMenuController* buttonMenuController = nullptr;
    CanvasController* canvasController = nullptr;
    // The header and sticky bar, which show the song launched last once the player is back.
    MenuController* menuController = nullptr;
    // The dialog shown while a menu video loads, its spinner, and what it says when none came.
    engine::Object* dialogLoadingVideoAds = nullptr;
    engine::Object* circleErrorLoading = nullptr;
    engine::Object* dialogErrorContent = nullptr;
    // Told which screen shows; a scene without analytics reports nothing.
    services::GoogleAnalyticsHelper* analytics = nullptr;
    // Where downloaded archives are kept, named by song id.
    std::filesystem::path persistentDataPath;
    // Told when a song cannot be downloaded, kept or loaded, with the reason; the progress display
    // shows the failure and its retry button.
    std::function<void(const std::string&)> onLoadFailed;
    // Told after the play field has been closed.
    std::function<void()> onDetached;

    float savedProgress = -1;
    std::unique_ptr<services::AdsHelper> mAdshelper;
    bool isDiamondRequested = false;
    bool isVideoAdsLoaded = false;
    bool showVideoAdsToContinueGame = false;
    bool isBackButtonPressed = false;

    MenuWrapper();
    ~MenuWrapper() override;

    void start() override;
    // The back key while a song downloads or loads brings the player back to the menu.
    void update() override;

    void startPlayScene(const catalog::SongInfoRef& si);
    void detach() override;
    // The progress display's cancel: back to the menu, and a load still under way opens nothing.
    void stopDownloading();
    void restartDownloading();
    void setFlagBackButtonPressed() { isBackButtonPressed = true; }
    void requestDiamondByViewingVideoAds();
    void requestPointByViewingVideoAds();
    void hideLoadingAndDialogErrorContent();
    // Resets the pressed look of a row's two play buttons.
    void resetButton(engine::Object& row);
    // Redraws a row of the list as an unlocked song.
    void instantiateNormalItem(int index, const catalog::SongInfoRef& info, engine::Object& row);
    bool showVideoAdsInGamePlay() override;
    void showVideoAds();
    bool isRewardVideoLoaded() const override;
    void showInterstialAds() override;
    void destroyAllSoundFile();

    void showCircleProgress();
    void showPercentDownloading(float p);
    void hideCircleProgress();
    void onDelegateSetupComplete();
    void onDelegateSetupCompleteWithoutDownload();
    void attachTemplateGameScene();
    // Flies the four sprites in turn along paths drawn anew each time, and again 15 s after the fourth.
    void setupSantaFlying();

private:
    engine::Routine loadRoutine();
    engine::Routine downloadRoutine(catalog::SongInfoRef si);
    engine::Routine stallRoutine();
    engine::Routine videoRoutine();
    // Stops the launch under way; a load that completes afterwards opens no play field.
    void leaveLaunch();
    // A failure has no percentage to show.
    void hidePercentage();
    // Redraws, in every list, the rows that show the song just played, and has the canvas redraw or
    // reload its list.
    void redrawPlayedRow();
    void redrawRowsShowing(const catalog::SongInfoRef& song);
    // Counts a finished run and offers the rating prompt after every sixth.
    void countRun();
    void forgetStall();
    void loadCurrentSong(void (MenuWrapper::*callback)());
    void showLoadFailure(const std::string& message);
    // A kept archive that no longer loads is removed and its record cleared, so the next launch or
    // retry downloads it again.
    void forgetKeptArchive(catalog::SongInfo& song);
    // Where the song's downloaded archive is kept: named by its id, without an extension.
    std::filesystem::path keptArchivePath(const catalog::SongInfo& song) const;
    void onVideoLoaded();
    void onVideoClosed();
    void onVideoRewarded();
    void pressTabIcons();
    void reportScreen(const std::string& name);

    engine::RoutineHandle stallRoutineHandle_{};
    bool stallPending_ = false;
};

}  // namespace keyfall::menu
