/*
 * Drives one audio player through a song: init finds the player and the song, sets the clip and
 * warms the player up, and must come before the other calls, which rely on both. The playback
 * methods then share the speed factor and the isDelayStop flag, which keeps the delayed stop near
 * the song's end from being started twice.
 */
#include "menu/previews/audio_clip_controller.h"

#include <filesystem>
#include <memory>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/assets/built_in_resources.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/music/timeline.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/net/web_client.h"

namespace keyfall::menu {

void AudioClipController::init() {
    audioSource = object().getComponent<audio::AudioSource>();
    songInfo = catalog::GameStats::getCurrentPlayingSong();
    if (songInfo->isNeedDownload) {
        startRoutine(loadLocalFile(songInfo->pathSoundTrack));
    } else {
        // A built-in song is its timeline with the clip beside it.
        audioSource->setClip(
            audio::loadTimeline(engine().services().get<assets::BuiltInResources>(), songInfo->pathSoundTrack)
                ->sourceClip());
    }
    resetToOrginalSpeed();
    startSongFirstTime();
}

// The path is taken by value because the routine goes on over later frames, when the caller's
// string may be gone.
engine::Routine AudioClipController::loadLocalFile(std::string path) {
    std::shared_ptr<net::WebRequest> request = engine().services().get<net::WebClient>().get("file://" + path);
    while (!request->isDone()) co_await engine::nextFrame();
    // A failed read is only logged, and the player keeps whatever clip it had.
    if (!request->error().empty()) {
        log().error("Reading the song's audio failed: " + request->error());
        co_return;
    }
    audioSource->setClip(audio::decodeClip(std::filesystem::path(path).stem().string(), request->bytes()));
}

void AudioClipController::resetToOrginalSpeed() {
    speed = defaultSpeed;
    isDelayStop = false;
    audioSource->setPitch(defaultSpeed);
}

void AudioClipController::startSongFirstTime() {
    // Muting comes before playing so that the warm-up is not heard; stopLoadingAudio likewise
    // pauses before it unmutes.
    audioSource->setMute(true);
    audioSource->play();
    invoke(&AudioClipController::stopLoadingAudio, 1.0f);
}

void AudioClipController::stopLoadingAudio() {
    audioSource->pause();
    audioSource->setMute(false);
    audioSource->setTime(0);
}

void AudioClipController::play() {
    audioSource->play();
    isDelayStop = false;
}

void AudioClipController::reset(float constSpeed) {
    // The factor builds up over calls: from 1, reset(1.5) twice gives 1.5 and then 2.25, until
    // resetToOrginalSpeed.
    speed *= constSpeed;
    isDelayStop = false;
    audioSource->setPitch(speed);
    audioSource->play();
}

// The cast drops the fraction, so 1.5 counts as default, while 0.9 becomes 0 and does not.
bool AudioClipController::isDefaultSpeed() const { return static_cast<int>(speed) == 1; }

bool AudioClipController::isGoingEndSong() {
    const std::shared_ptr<audio::Clip> clip = audioSource->clip();
    // Without a clip the length counts as 0. With a 100 s clip at 97 s and an empty ending of 4 s,
    // 3 s remain, so the song is ending and the stop follows 2 s later.
    const float remaining = (clip ? clip->length() : 0.0f) - audioSource->time();
    if (remaining < songInfo->delayEmptyEndSong) {
        // Repeated calls during the ending start one delayed stop; play, reset and
        // resetToOrginalSpeed clear the flag.
        if (!isDelayStop) {
            isDelayStop = true;
            startRoutine(delayStop());
        }
        return true;
    }
    return isEnd();
}

engine::Routine AudioClipController::delayStop() {
    co_await engine::seconds(songInfo->delayEmptyEndSong * 0.5f);
    audioSource->stop();
}

// A player paused midway keeps its time and so has not ended, but one rewound by stopLoadingAudio
// also reads as ended until it plays.
bool AudioClipController::isEnd() const { return !audioSource->isPlaying() && audioSource->time() == 0; }

void AudioClipController::stop() { audioSource->stop(); }

void AudioClipController::forcePause() { audioSource->pause(); }

void AudioClipController::pause() {
    if (audioSource->isPlaying()) audioSource->pause();
}

void AudioClipController::mute() { audioSource->setMute(true); }

void AudioClipController::unmute() { audioSource->setMute(false); }

void AudioClipController::resume() {
    // Unlike play, this leaves isDelayStop as it is.
    if (!audioSource->isPlaying() && !gameplay::RectangleParent::isGameOver) audioSource->play();
}

void AudioClipController::unloadSoundFile() {
    // The local pointer keeps the clip alive while its data is unloaded and the player lets go of
    // it.
    const std::shared_ptr<audio::Clip> clip = audioSource->clip();
    if (!clip) return;
    clip->unloadAudioData();
    audioSource->setClip(nullptr);
    log().info("Unload sound file");
}

}  // namespace keyfall::menu
