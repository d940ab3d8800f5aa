#include "gameplay/song/music_game_controller.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/music/music_player.h"
#include "platform/audio/music/timeline_package.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::gameplay {

void MusicGameController::start() {
    audioCom = object().getComponent<audio::AudioSource>();
    player = object().getComponent<audio::MusicPlayer>();
    pendingEventIdx = 0;
}

audio::AudioSource& MusicGameController::audio() const {
    if (audioCom == nullptr)
        throw std::logic_error("the song controller on '" + object().name() + "' has no audio source");
    return *audioCom;
}

int MusicGameController::SampleRate() const { return playingTimeline->sampleRate(); }

int MusicGameController::DelayedSampleTime() const {
    const float lead = audio().pitch() * leadInTimeLeft * static_cast<float>(SampleRate());
    return playingTimeline->latestSampleTime() - static_cast<int>(lead);
}

std::shared_ptr<audio::Clip> MusicGameController::GetSourceClip() const { return playingTimeline->sourceClip(); }

void MusicGameController::startPlaying() {
    heldByPause_ = false;
    audio().setTime(-leadInTime);
    playAndFollow();
}

void MusicGameController::CheckSpawnNext(float noteSpeed) {
    while (pendingEventIdx < score && rc->noteObjectCount >= 1) {
        const audio::TimelineEvent& evt = events[static_cast<std::size_t>(pendingEventIdx)];
        const auto delaySample = static_cast<float>(DelayedSampleTime());
        computeFutureNote(noteSpeed, delaySample);
        calculateNotePos(evt, noteSpeed, delaySample);
        ++pendingEventIdx;
    }
}

void MusicGameController::computeFutureNote(float noteSpeed, float delaySample) {
    const int i = pendingEventIdx;
    if (i < 2 || i + 1 >= score) {
        rc->setFuturePosY(noNeighbour, noNeighbour, noNeighbour);
        return;
    }
    const float samplesPerUnit = static_cast<float>(SampleRate()) / noteSpeed;
    auto offset = [&](int k) {
        return -(delaySample - static_cast<float>(events[static_cast<std::size_t>(k)].startSample)) / samplesPerUnit;
    };
    rc->setFuturePosY(offset(i + 1), offset(i - 2), offset(i - 1));
}

void MusicGameController::calculateNotePos(const audio::TimelineEvent& evt, float noteLengh, float delaySample) {
    const float samplesPerUnit = static_cast<float>(SampleRate()) / noteLengh;
    const float y = -(delaySample - static_cast<float>(evt.startSample)) / samplesPerUnit;
    rc->initilizeNote(y, static_cast<float>(evt.startSample));
}

void MusicGameController::InitializeLeadIn() {
    if (leadInTime > 0) {
        leadInTimeLeft = leadInTime;
    } else if (RectangleParent::isGameStart) {
        audio().setTime(-leadInTime);
        playAndFollow();
    }
}

void MusicGameController::Restart() {
    if (!playingTimeline) return;
    heldByPause_ = false;
    following_ = false;
    audio().stop();
    audio().setTime(0);
    pendingEventIdx = 0;
    engine().services().get<audio::TimelinePackage>().dropDelayedDeliveries(*playingTimeline);
    playingTimeline->resetTimingState();
    InitializeLeadIn();
}

int MusicGameController::getStarsReach(int currScore) const {
    // A track of ten notes or fewer earns no stars from its score; finishing it still gives three.
    if (score <= 10) return 0;
    return 3 * currScore / (score - 10);
}

void MusicGameController::play() { playAndFollow(); }

void MusicGameController::reset(float constSpeed) {
    audio().setPitch(speed * constSpeed);
    // The voice bounds its pitch; the song's speed is what it plays at.
    speed = audio().pitch();
    play();
}

void MusicGameController::resetToOrginalSpeed() {
    speed = defaultSpeed;
    audio().setPitch(defaultSpeed);
}

float MusicGameController::heardAdvance(float frameSeconds) {
    const float pitch = audio().pitch();
    // A song that has ended, or has not started, leaves the field to move with the frames.
    if (pitch <= 0 || (!audio().isPlaying() && !heldByPause_)) {
        following_ = false;
        return frameSeconds;
    }
    const double now = audio().time();
    // Started behind this controller's back, or gone back: the field moves a frame, as it always did.
    if (!following_ || now < fieldSongTime_) {
        following_ = true;
        fieldSongTime_ = now;
        return frameSeconds;
    }
    // While the clock holds for the output's delay, so does the field; a paused song holds where it was
    // heard to stop, so the field takes what was heard before the pause, and nothing after it.
    const double moved = now - fieldSongTime_;
    fieldSongTime_ = now;
    return static_cast<float>(moved / pitch);
}

void MusicGameController::playAndFollow() {
    heldByPause_ = false;
    audio().play();
    following_ = audio().isPlaying();
    fieldSongTime_ = audio().time();
}

bool MusicGameController::isEnd() const {
    // A song paused at its very start is held there, not over.
    return !audio().isPlaying() && audio().time() == 0.0f && !heldByPause_;
}

void MusicGameController::stop() {
    heldByPause_ = false;
    following_ = false;
    audio().stop();
    restoreToCurrVolume();
}

void MusicGameController::pause() {
    if (audio().isPlaying()) {
        audio().pause();
        heldByPause_ = true;
    }
}

void MusicGameController::forcePause() {
    heldByPause_ = heldByPause_ || audio().isPlaying();
    audio().pause();
}

void MusicGameController::resume() {
    // A song that has played to its end waits for the next lap; playing it would start it over. A song held
    // by a pause goes on from there, and the field with it from where it was.
    if (!audio().isPlaying() && !RectangleParent::isGameOver && !isEnd()) {
        heldByPause_ = false;
        audio().play();
        if (!following_) {
            following_ = audio().isPlaying();
            fieldSongTime_ = audio().time();
        }
    }
    restoreToCurrVolume();
}

void MusicGameController::setMinVolumeIfNeeded() {
    if (audio().isPlaying() && static_cast<int>(audio().volume()) != 0) {
        currVolume = audio().volume();
        audio().setVolume(0);
    }
}

void MusicGameController::restoreToCurrVolume() {
    if (audio().volume() != currVolume && currVolume != -1.0f) audio().setVolume(currVolume);
}

void MusicGameController::mute() { audio().setMute(true); }

void MusicGameController::unmute() { audio().setMute(false); }

}  // namespace keyfall::gameplay
