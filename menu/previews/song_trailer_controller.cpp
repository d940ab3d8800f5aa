#include "menu/previews/song_trailer_controller.h"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "catalog/database_helper.h"
#include "menu/downloads/kept_download.h"
#include "menu/downloads/whole_sound_file.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/net/web_client.h"
#include "platform/storage/files.h"

namespace keyfall::menu {

bool SongTrailerController::isSongTrailerPlaying(const catalog::SongInfo& si) {
    return isPlaying && currentUrlTrailer && *currentUrlTrailer == si.urlTrailer;
}

void SongTrailerController::start() {
    audioSource = object().getComponent<audio::AudioSource>();
    if (audioSource == nullptr) audioSource = &object().addComponent<audio::AudioSource>();
}

void SongTrailerController::update() {
    // Every pause of ours unmarks the preview or drops the selection, so a selected preview still
    // marked playing whose player has stopped has reached its end.
    if (!isPlaying || !currentUrlTrailer || audioSource == nullptr || audioSource->isPlaying()) return;
    isPlaying = false;
    showDefaultUI(btnPlay, circleLoading);
}

void SongTrailerController::doDownloadFile(catalog::SongInfoRef info, ui::Button* button,
                                           engine::Object* circleLoadingImg) {
    isPlaying = false;
    if (audioSource->isPlaying()) {
        audioSource->pause();
        if (savedSongInfo && savedSongInfo->urlTrailer == info->urlTrailer) {
            showDefaultUI(button, circleLoadingImg);
            return;
        }
    }
    // Only this controller's routines: an unfinished download or load of another preview ends here,
    // while whatever else the menu runs goes on.
    stopAllRoutines();
    // The previous row goes back to its idle look; the spinner the pressed row has just shown stays.
    showDefaultUI(btnPlay, circleLoading == circleLoadingImg ? nullptr : circleLoading);
    btnPlay = button;
    circleLoading = circleLoadingImg;
    savedSongInfo = info;
    currentUrlTrailer = info->urlTrailer;
    if (!info->localUrlTrailer.empty() && storage::exists(info->localUrlTrailer)) {
        startRoutine(loadLocalFile(info, info->localUrlTrailer));
    } else {
        startRoutine(downloadRoutine(info));
    }
}

void SongTrailerController::showDefaultUI(ui::Button* buttonPlay, engine::Object* circleLoadingImg) {
    if (buttonPlay != nullptr) showButton(play);
    if (circleLoadingImg != nullptr && circleLoadingImg->activeSelf()) circleLoadingImg->setActive(false);
}

void SongTrailerController::showDefaultUI() { showDefaultUI(btnPlay, circleLoading); }

void SongTrailerController::stopPlayingTrailer() {
    if (audioSource != nullptr && audioSource->isPlaying()) audioSource->pause();
    // A preview still loading would otherwise start playing on the tab just left.
    stopAllRoutines();
    showDefaultUI(btnPlay, circleLoading);
    savedSongInfo = nullptr;
    currentUrlTrailer.reset();
}

void SongTrailerController::Reset() {
    stopAllRoutines();
    if (audioSource != nullptr && audioSource->isPlaying()) audioSource->pause();
    // Also while a preview was still loading: its spinner would go on turning through the run.
    showDefaultUI(btnPlay, circleLoading);
    isPlaying = false;
    currentUrlTrailer.reset();
}

void SongTrailerController::onApplicationPause(bool) {
    if (audioSource == nullptr || !audioSource->isPlaying()) return;
    audioSource->pause();
    showDefaultUI(btnPlay, circleLoading);
    // Nothing plays any more, so a row bound from now on shows the play look too.
    isPlaying = false;
}

std::filesystem::path SongTrailerController::trailerPath(const catalog::SongInfo& song) const {
    return persistentDataPath / (std::to_string(song.songId) + "_trailer");
}

engine::Routine SongTrailerController::downloadRoutine(catalog::SongInfoRef info) {
    // The decoded clip plays at once, whether or not its file could be kept.
    auto clip = std::make_shared<std::shared_ptr<audio::Clip>>();
    DownloadToKeep preview;
    preview.url = info->urlTrailer;
    preview.file = trailerPath(*info);
    // Whole and decoded, with the clip length cap of every decode: an error page or a cut-off body
    // is never remembered as the song's preview.
    const auto decode = [info, clip](const Bytes& body) {
        checkSoundFileIsWhole(body);
        *clip = audio::decodeClip(std::to_string(info->songId) + "_trailer", body);
    };
    preview.check = [decode](const std::filesystem::path&, const Bytes& body) { decode(body); };
    preview.record = [info](const std::filesystem::path& file) {
        info->localUrlTrailer = file.string();
        try {
            catalog::DatabaseHelper::getInstance().updateSongInfo(*info);
        } catch (...) {
            info->localUrlTrailer.clear();
            throw;
        }
    };
    preview.onKept = [this, clip, file = preview.file] {
        log().info("SongTrailerController " + file.string());
        startPlaying(*clip);
    };
    preview.onFailed = [this, info, clip, decode](const DownloadFailure& failure) {
        switch (failure.stage) {
            case DownloadFailure::Stage::Transfer:
                log().error("Downloading the preview of \"" + info->songName + "\" failed: " + failure.message);
                break;
            case DownloadFailure::Stage::Check:
                log().error("The preview of \"" + info->songName + "\" does not play: " + failure.message);
                break;
            case DownloadFailure::Stage::Keep:
                // It still plays from memory; the next press downloads it again.
                log().error("Keeping the preview of \"" + info->songName + "\" failed: " + failure.message);
                try {
                    if (!*clip) decode(failure.body);
                    startPlaying(*clip);
                    return;
                } catch (const std::exception& e) {
                    log().error("The preview of \"" + info->songName + "\" does not play: " + e.what());
                }
                break;
        }
        showDefaultUI(btnPlay, circleLoading);
    };
    return downloadAndKeep(engine().services().get<net::WebClient>(), std::move(preview));
}

engine::Routine SongTrailerController::loadLocalFile(catalog::SongInfoRef info, std::string path) {
    std::shared_ptr<net::WebRequest> request = engine().services().get<net::WebClient>().get("file://" + path);
    while (!request->isDone()) co_await engine::nextFrame();
    std::shared_ptr<audio::Clip> clip;
    try {
        if (!request->error().empty()) throw std::runtime_error(request->error());
        // Earlier versions kept previews cut short.
        checkSoundFileIsWhole(request->bytes());
        clip = audio::decodeClip(std::to_string(info->songId) + "_trailer", request->bytes());
    } catch (const std::exception& e) {
        log().error("The kept preview of \"" + info->songName + "\" does not play: " + e.what());
        forgetLocalTrailer(*info);
        showDefaultUI(btnPlay, circleLoading);
        co_return;
    }
    startPlaying(std::move(clip));
}

void SongTrailerController::startPlaying(std::shared_ptr<audio::Clip> clip) {
    // A new clip puts the player at its start.
    audioSource->setClip(std::move(clip));
    audioSource->play();
    showButton(pause);
    if (circleLoading != nullptr) circleLoading->setActive(false);
    isPlaying = true;
}

void SongTrailerController::showButton(const ui::Sprite& look) const {
    if (btnPlay == nullptr) return;
    if (ui::Image* image = ui::pictureOf(*btnPlay)) ui::show(*image, look);
}

void SongTrailerController::forgetLocalTrailer(catalog::SongInfo& song) {
    // Only the file this controller kept is removed; a record naming any other file is just cleared.
    const std::filesystem::path kept = song.localUrlTrailer;
    std::error_code removeError;
    if (kept == trailerPath(song)) std::filesystem::remove(kept, removeError);
    if (removeError) log().error("Removing " + kept.string() + " failed: " + removeError.message());
    song.localUrlTrailer.clear();
    try {
        catalog::DatabaseHelper::getInstance().updateSongInfo(song);
    } catch (const std::exception& e) {
        log().error("Clearing the preview of \"" + song.songName + "\" from its record failed: " + e.what());
    }
}

}  // namespace keyfall::menu
