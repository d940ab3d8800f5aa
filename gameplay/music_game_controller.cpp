/*
 * Turns the song's position into tile heights and field movement. CheckSpawnNext walks the track's
 * events in order, measures how far ahead of the timeline an event lies and passes the field a
 * height for its tile through rc. In the other direction, the field asks heardAdvance how far to
 * scroll, which compares the audio clock with the song time that playAndFollow stored. start()
 * must have found the audio source, and setup() must have loaded a timeline, before tiles can be
 * spawned.
 */
#include "gameplay/music_game_controller.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/rectangle_control.h"
#include "gameplay/rectangle_parent.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_player.h"
#include "platform/audio/timeline_package.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace keyfall::gameplay {

void MusicGameController::start() {
    audioCom = object().getComponent<audio::AudioSource>();
    player = object().getComponent<audio::MusicPlayer>();
    pendingEventIdx = 0;
}

// Throws instead of returning null, so callers use the result unchecked; a call before start() has
// looked the source up throws too.
audio::AudioSource& MusicGameController::audio() const {
    if (audioCom == nullptr)
        throw std::logic_error("the song controller on '" + object().name() + "' has no audio source");
    return *audioCom;
}

int MusicGameController::SampleRate() const { return playingTimeline->sampleRate(); }

int MusicGameController::DelayedSampleTime() const {
    // The lead is in real seconds, so pitch turns it into song time first. Half a second left at
    // pitch 1 and 44100 samples a second puts the result 22050 samples behind the timeline.
    const float lead = audio().pitch() * leadInTimeLeft * static_cast<float>(SampleRate());
    return playingTimeline->latestSampleTime() - static_cast<int>(lead);
}

std::shared_ptr<audio::Clip> MusicGameController::GetSourceClip() const { return playingTimeline->sourceClip(); }

void MusicGameController::startPlaying() {
    audio().setTime(-leadInTime);
    playAndFollow();
}

void MusicGameController::CheckSpawnNext(float noteSpeed) {
    // Here score is the number of events in the track, not the player's points.
    while (pendingEventIdx < score && rc->noteObjectCount >= 1) {
        const audio::TimelineEvent& evt = events[static_cast<std::size_t>(pendingEventIdx)];
        const auto delaySample = static_cast<float>(DelayedSampleTime());
        // The neighbours' offsets reach the field before the tile is requested, and the index
        // moves on last because computeFutureNote reads it.
        computeFutureNote(noteSpeed, delaySample);
        calculateNotePos(evt, noteSpeed, delaySample);
        ++pendingEventIdx;
    }
}

void MusicGameController::computeFutureNote(float noteSpeed, float delaySample) {
    const int i = pendingEventIdx;
    // The first two events and the last lack a neighbour: of ten events, indices 2 to 8 get real
    // offsets.
    if (i < 2 || i + 1 >= score) {
        rc->setFuturePosY(noNeighbour, noNeighbour, noNeighbour);
        return;
    }
    const float samplesPerUnit = static_cast<float>(SampleRate()) / noteSpeed;
    auto offset = [&](int k) {
        // Positive while the event lies ahead. At 44100 samples a second and noteSpeed 10 a unit
        // is 4410 samples, so an event 22050 samples ahead gives 5.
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
    audio().stop();
    audio().setTime(0);
    pendingEventIdx = 0;
    // Needs the old timeline, so setup() calls Restart before unloading it.
    engine().services().get<audio::TimelinePackage>().dropDelayedDeliveries(*playingTimeline);
    playingTimeline->resetTimingState();
    // Comes last because it may start the song, which the stop and rewind above would undo.
    InitializeLeadIn();
}

int MusicGameController::getStarsReach(int currScore) const {
    // A track of ten notes or fewer earns no stars from its score; finishing it still gives three.
    if (score <= 10) return 0;
    // Integer division rounds down: with 110 notes, 99 points give 2 stars and 100 give 3. The
    // result is not capped at 3.
    return 3 * currScore / (score - 10);
}

void MusicGameController::play() { playAndFollow(); }

void MusicGameController::reset(float constSpeed) {
    // Factors compound: three calls with 1.1 give 1.331, past speedCompare, so canStopMusic()
    // turns false.
    speed *= constSpeed;
    audio().setPitch(speed);
    play();
}

void MusicGameController::resetToOrginalSpeed() {
    speed = defaultSpeed;
    audio().setPitch(defaultSpeed);
}

float MusicGameController::heardAdvance(float frameSeconds) {
    const float pitch = audio().pitch();
    if (!audio().isPlaying() || pitch <= 0) {
        heardPlaying_ = false;
        return frameSeconds;
    }
    const double now = audio().time();
    // Started behind this controller's back, or gone back: the field moves a frame, as it always did.
    if (!heardPlaying_ || now < fieldSongTime_) {
        heardPlaying_ = true;
        fieldSongTime_ = now;
        return frameSeconds;
    }
    // While the clock holds for the output's delay, so does the field.
    const double moved = now - fieldSongTime_;
    fieldSongTime_ = now;
    // Song time becomes real time: 0.03 s of song at pitch 1.5 returns 0.02 s.
    return static_cast<float>(moved / pitch);
}

void MusicGameController::playAndFollow() {
    // Reading the clock right after play() lets the next heardAdvance measure from here instead of
    // falling back to a whole frame.
    audio().play();
    heardPlaying_ = audio().isPlaying();
    fieldSongTime_ = audio().time();
}

// Also true for a song stopped and rewound to zero, so the field checks its own isEndSong as well.
bool MusicGameController::isEnd() const { return !audio().isPlaying() && audio().time() == 0.0f; }

void MusicGameController::stop() {
    audio().stop();
    restoreToCurrVolume();
}

void MusicGameController::pause() {
    if (audio().isPlaying()) audio().pause();
}

void MusicGameController::forcePause() { audio().pause(); }

void MusicGameController::resume() {
    // A song that has played to its end waits for the next lap; playing it would start it over.
    if (!audio().isPlaying() && !RectangleParent::isGameOver && !isEnd()) playAndFollow();
    restoreToCurrVolume();
}

void MusicGameController::setMinVolumeIfNeeded() {
    if (audio().isPlaying() && static_cast<int>(audio().volume()) != 0) {
        currVolume = audio().volume();
        audio().setVolume(0);
    }
}

void MusicGameController::restoreToCurrVolume() {
    // A currVolume of -1 means that no volume has been saved yet.
    if (audio().volume() != currVolume && currVolume != -1.0f) audio().setVolume(currVolume);
}

void MusicGameController::mute() { audio().setMute(true); }

void MusicGameController::unmute() { audio().setMute(false); }

}  // namespace keyfall::gameplay
