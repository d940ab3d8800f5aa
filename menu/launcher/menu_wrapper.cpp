#include "menu/launcher/menu_wrapper.h"

#include <cmath>
#include <exception>
#include <system_error>
#include <utility>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "gameplay/click_melody/song_controller.h"
#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/song/music_game_controller.h"
#include "gameplay/song/song_archive.h"
#include "menu/downloads/kept_download.h"
#include "menu/screens/button_menu_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/wall_clock.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/net/web_client.h"
#include "services/ads_helper.h"
#include "services/google_analytics_helper.h"

namespace keyfall::menu {

namespace {
// How long a download's progress may stand still before the retry button shows.
constexpr double stallSeconds = 10;
}  // namespace

MenuWrapper::MenuWrapper() = default;
MenuWrapper::~MenuWrapper() = default;

void MenuWrapper::start() {
    mAdshelper = std::make_unique<services::AdsHelper>(object());
    mAdshelper->setupRewardVideoAds([this](const void*, const ads::AdEventArgs&) { onVideoLoaded(); },
                                    [this](const void*, const ads::AdEventArgs&) { onVideoClosed(); },
                                    [this](const void*, const ads::Reward&) { onVideoRewarded(); });
}

void MenuWrapper::startPlayScene(const catalog::SongInfoRef& si) {
    if (button != nullptr) button->setActive(false);
    isBackButtonPressed = false;
    const bool needsDownload =
        si->isNeedDownload && (si->pathSoundTrack.empty() || !std::filesystem::exists(si->pathSoundTrack));
    startRoutine(needsDownload ? downloadRoutine(si) : loadRoutine());
    catalog::GameStats::setLastestPlayingSongId(si->songId);
    if (songText != nullptr) songText->text = si->songName;
    for (engine::Animator* icon : {toggleHome, toggleMusic, toggleSetting}) {
        if (icon != nullptr) icon->setTrigger("Normal");
    }
    reportScreen(services::GoogleAnalyticsHelper::PLAY_SCENE);
}

void MenuWrapper::showCircleProgress() {
    if (circleLoading == nullptr || circleLoading->activeSelf()) return;
    circleLoading->setActive(true);
    // The menu waits behind the display, and does not hear its keys meanwhile.
    if (menuContent != nullptr) menuContent->setActive(false);
    if (status != nullptr) status->text = "Downloading...";
    if (percentText != nullptr) {
        percentText->object().setActive(true);
        percentText->text = "0%";
    }
}

void MenuWrapper::showPercentDownloading(float p) {
    if (percentText != nullptr) percentText->text = std::to_string(static_cast<int>(std::nearbyint(p * 100))) + "%";
    if (CircleProgress != nullptr) CircleProgress->fillAmount = p;
}

void MenuWrapper::hideCircleProgress() {
    if (circleLoading == nullptr || !circleLoading->activeSelf()) return;
    circleLoading->setActive(false);
    if (button != nullptr) button->setActive(false);
    if (menuContent != nullptr && instantiedTemplateMultiplayer == nullptr) menuContent->setActive(true);
}

void MenuWrapper::update() {
    if (circleLoading == nullptr || !circleLoading->activeSelf() || !engine().input().backPressed()) return;
    leaveLaunch();
    // The menu comes back after this frame's updates, so that its own back key, which quits, does not
    // hear the press that left the launch.
    invoke(&MenuWrapper::hideCircleProgress, 0);
}

void MenuWrapper::leaveLaunch() {
    setFlagBackButtonPressed();
    // No run came of it, so the next launch, from the sticky bar perhaps, has no row of its own.
    itemClicked.reset();
    stopAllRoutines();
    stallPending_ = false;
}

void MenuWrapper::loadCurrentSong(void (MenuWrapper::*callback)()) {
    catalog::SongInfoRef song = catalog::GameStats::getCurrentPlayingSong();
    mAudioScript->setup([this, callback] { (this->*callback)(); },
                        [this, song](const std::string& message) {
                            if (song) forgetKeptArchive(*song);
                            showLoadFailure(message);
                        });
}

void MenuWrapper::forgetKeptArchive(catalog::SongInfo& song) {
    if (!song.isNeedDownload || song.pathSoundTrack.empty()) return;
    // Only the file this launcher kept is removed; a record naming any other file is just cleared.
    const std::filesystem::path kept = song.pathSoundTrack;
    std::error_code removeError;
    if (kept == keptArchivePath(song)) std::filesystem::remove(kept, removeError);
    if (removeError) log().error("Removing " + kept.string() + " failed: " + removeError.message());
    song.pathSoundTrack.clear();
    try {
        catalog::DatabaseHelper::getInstance().updateSongInfo(song);
    } catch (const std::exception& e) {
        log().error("Clearing the archive of \"" + song.songName + "\" from its record failed: " + e.what());
    }
}

std::filesystem::path MenuWrapper::keptArchivePath(const catalog::SongInfo& song) const {
    return persistentDataPath / std::to_string(song.songId);
}

void MenuWrapper::showLoadFailure(const std::string& message) {
    showCircleProgress();
    hidePercentage();
    if (status != nullptr) status->text = "This song cannot be played.";
    if (button != nullptr) button->setActive(true);
    if (onLoadFailed) onLoadFailed(message);
}

engine::Routine MenuWrapper::loadRoutine() {
    showCircleProgress();
    showPercentDownloading(static_cast<float>(gameplay::randomRange(0, 80)) / 100);
    loadCurrentSong(&MenuWrapper::onDelegateSetupCompleteWithoutDownload);
    co_await engine::seconds(0.5f);
    showPercentDownloading(1);
    co_await engine::seconds(0.5f);
}

engine::Routine MenuWrapper::downloadRoutine(catalog::SongInfoRef si) {
    showCircleProgress();
    DownloadToKeep archive;
    archive.url = si->urlSoundTrack;
    // The song's name only ever holds an archive that opens: an error page, a cut-off body or an
    // empty answer is not kept.
    archive.file = keptArchivePath(*si);
    archive.check = [si](const std::filesystem::path& written, const Bytes&) {
        gameplay::checkSongArchive(written, si->assetName);
    };
    archive.record = [si](const std::filesystem::path& file) {
        si->pathSoundTrack = file.string();
        try {
            catalog::DatabaseHelper::getInstance().updateSongInfo(*si);
        } catch (...) {
            si->pathSoundTrack.clear();
            throw;
        }
    };
    archive.onProgress = [this](float progress) {
        showPercentDownloading(progress);
        if (progress != savedProgress) {
            if (stallPending_) {
                forgetStall();
                if (button != nullptr) button->setActive(false);
            }
        } else if (!stallPending_) {
            stallPending_ = true;
            stallRoutineHandle_ = startRoutine(stallRoutine());
        }
        savedProgress = progress;
        if (isBackButtonPressed) forgetStall();
        return isBackButtonPressed;
    };
    archive.onKept = [this] {
        forgetStall();
        loadCurrentSong(&MenuWrapper::onDelegateSetupComplete);
    };
    archive.onFailed = [this, si](const DownloadFailure& failure) {
        // A finished transfer is no stall: a pending stall routine would show the retry button later,
        // on whatever the progress display shows by then.
        forgetStall();
        switch (failure.stage) {
            case DownloadFailure::Stage::Transfer:
                log().error("Downloading \"" + si->songName + "\" failed: " + failure.message);
                if (status != nullptr) status->text = "Download failed.";
                break;
            case DownloadFailure::Stage::Check:
                log().error("The download of \"" + si->songName + "\" is no song: " + failure.message);
                if (status != nullptr) status->text = "Download failed.";
                break;
            case DownloadFailure::Stage::Keep:
                log().error("Keeping the download of \"" + si->songName + "\" failed: " + failure.message);
                if (status != nullptr) status->text = "The song could not be saved.";
                break;
        }
        hidePercentage();
        if (button != nullptr) button->setActive(true);
        if (onLoadFailed) onLoadFailed(failure.message);
    };
    return downloadAndKeep(engine().services().get<net::WebClient>(), std::move(archive));
}

void MenuWrapper::forgetStall() {
    if (!stallPending_) return;
    stopRoutine(stallRoutineHandle_);
    stallPending_ = false;
}

engine::Routine MenuWrapper::stallRoutine() {
    // A stall is of the network, so it is timed on the wall clock: headless, game time runs far ahead
    // of a download.
    const engine::WallClock& clock = engine::wallClock(engine());
    const double due = clock.now() + stallSeconds;
    while (clock.now() < due) co_await engine::nextFrame();
    if (button != nullptr) button->setActive(true);
}

void MenuWrapper::onDelegateSetupComplete() {
    hideCircleProgress();
    attachTemplateGameScene();
    forgetStall();
    if (button != nullptr) button->setActive(false);
    if (CircleProgress != nullptr) CircleProgress->fillAmount = 0;
}

void MenuWrapper::onDelegateSetupCompleteWithoutDownload() {
    hideCircleProgress();
    attachTemplateGameScene();
}

void MenuWrapper::attachTemplateGameScene() {
    if (isBackButtonPressed) {
        isBackButtonPressed = false;
        return;
    }
    if (instantiedTemplateMultiplayer != nullptr) return;
    instantiedTemplateMultiplayer =
        &engine().scene().instantiate(playSceneTemplate, transform().position(), transform().rotation(), &object());
    mAdshelper->rerequestAds();
    if (itemClicked && itemClicked->itemLayout != nullptr) resetButton(*itemClicked->itemLayout);
    if (menuContent != nullptr) menuContent->setActive(false);
}

void MenuWrapper::detach() {
    if (instantiedTemplateMultiplayer == nullptr) return;
    engine().scene().destroy(*instantiedTemplateMultiplayer);
    instantiedTemplateMultiplayer = nullptr;
    mAudioScript->unloadSoundFile();
    if (menuContent != nullptr) menuContent->setActive(true);
    pressTabIcons();
    reportScreen(services::GoogleAnalyticsHelper::MENU_SCENE);
    if (textNotes != nullptr) textNotes->text = std::to_string(catalog::GameStats::getTotalScore());
    if (textDiamonds != nullptr) textDiamonds->text = std::to_string(catalog::GameStats::getTotalDiamonds());
    redrawPlayedRow();
    if (menuController != nullptr) menuController->showStickySong(catalog::GameStats::getCurrentPlayingSong());
    countRun();
    if (onDetached) onDetached();
}

void MenuWrapper::pressTabIcons() {
    for (engine::Animator* icon : {toggleHome, toggleMusic, toggleSetting}) {
        if (icon != nullptr) icon->setTrigger("Normal");
    }
    engine::Animator* pressed = catalog::GameStats::isShowHome() ? toggleHome
                                : catalog::GameStats::isShowMusic() || catalog::GameStats::isShowSearchh()
                                    ? toggleMusic
                                    : toggleSetting;
    if (pressed != nullptr) pressed->setTrigger("Pressed");
}

void MenuWrapper::stopDownloading() {
    leaveLaunch();
    hideCircleProgress();
}

void MenuWrapper::hidePercentage() {
    if (percentText != nullptr) percentText->object().setActive(false);
}

void MenuWrapper::restartDownloading() {
    stopAllRoutines();
    stallPending_ = false;
    if (button != nullptr) button->setActive(false);
    // The display stays up for the retry, so it would go on saying why the last attempt failed.
    if (status != nullptr) status->text = "Downloading...";
    startPlayScene(catalog::GameStats::getCurrentPlayingSong());
}

bool MenuWrapper::showVideoAdsInGamePlay() {
    showVideoAdsToContinueGame = true;
    if (!mAdshelper->isRewardVideoLoaded()) return false;
    mAdshelper->showVideoAds();
    return true;
}

void MenuWrapper::showVideoAds() {
    showVideoAdsToContinueGame = false;
    // The video has a sound of its own.
    if (canvasController != nullptr) canvasController->stopPreview();
    mAdshelper->showVideoAds();
}

bool MenuWrapper::isRewardVideoLoaded() const { return mAdshelper->isRewardVideoLoaded(); }

void MenuWrapper::showInterstialAds() { mAdshelper->showAds(); }

void MenuWrapper::destroyAllSoundFile() { mAudioScript->unloadSoundFile(); }

void MenuWrapper::reportScreen(const std::string& name) {
    if (analytics != nullptr) analytics->logScreen(name);
}

void MenuWrapper::onVideoLoaded() { isVideoAdsLoaded = true; }

void MenuWrapper::onVideoClosed() {
    if (showVideoAdsToContinueGame) {
        if (auto* field = object().findInChildren<gameplay::RectangleControl>()) field->onHandleVideoClosed();
    }
    isVideoAdsLoaded = false;
    mAdshelper->requestRewardVideo();
}

void MenuWrapper::onVideoRewarded() {
    if (showVideoAdsToContinueGame) {
        if (auto* field = object().findInChildren<gameplay::RectangleControl>()) field->onHandleVideoRewarded();
        return;
    }
    if (buttonMenuController != nullptr) {
        buttonMenuController->playNotesClick();
    } else {
        gameplay::SongController::getInstance().playNoteSAccordingClick(*this);
    }
    if (isDiamondRequested) {
        catalog::GameStats::increaseBy6Diamonds();
        if (textDiamonds != nullptr) textDiamonds->text = std::to_string(catalog::GameStats::getTotalDiamonds());
    } else {
        catalog::GameStats::increase600Points();
        if (textNotes != nullptr) textNotes->text = std::to_string(catalog::GameStats::getTotalScore());
    }
}

}  // namespace keyfall::menu
