#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/song_info.h"
#include "gameplay/song/song_archive.h"
#include "platform/audio/music/timeline.h"
#include "platform/engine/objects/component.h"

namespace keyfall::audio {
class AudioSource;
class Clip;
class MusicPlayer;
}  // namespace keyfall::audio

namespace keyfall::gameplay {

class RectangleControl;

// Told when a song is loaded and primed, ready to start.
using SetupComplete = std::function<void()>;
// Told, with a message for the player, when a song cannot be loaded.
using SetupFailed = std::function<void(const std::string&)>;

// The clock of a run: the song's audio and timeline, the note events of its track and the next one that
// still needs a tile; it turns each event's time ahead of the song into the height its tile starts at.
// Sits on one object with the song's AudioSource and MusicPlayer.
class MusicGameController : public engine::Component {
public:
    static constexpr float defaultSpeed = 1.0f;
    static constexpr float speedCompare = 1.3f;
    // Offset that stands for a missing neighbour note.
    static constexpr float noNeighbour = -100000.0f;

    audio::AudioSource* audioCom = nullptr;
    float leadInTime = 0;
    std::string eventID;
    std::vector<audio::TimelineEvent> events;

    void start() override;

    int SampleRate() const;
    int DelayedSampleTime() const;
    std::shared_ptr<audio::Clip> GetSourceClip() const;
    void setGameController(RectangleControl* script) { rc = script; }
    void startPlaying();
    void CheckSpawnNext() { CheckSpawnNext(1.0f); }
    void CheckSpawnNext(float noteSpeed);
    void computeFutureNote(float noteSpeed, float delaySample);
    void calculateNotePos(const audio::TimelineEvent& evt, float noteLengh, float delaySample);
    void Restart();
    int getStarsReach(int currScore) const;
    void play();
    void reset(float constSpeed);
    void resetToOrginalSpeed();
    bool canStopMusic() const { return speed < speedCompare; }
    bool isEnd() const;
    void stop();
    void pause();
    void forcePause();
    void resume();
    void setMinVolumeIfNeeded();
    void restoreToCurrVolume();
    void mute();
    void unmute();

    // Loading a song: the previous one goes, the current playing song's timeline comes in, its audio is
    // primed for a second, then `callback`. A song that cannot be loaded calls `onFailure` instead.
    void setup(SetupComplete callback, SetupFailed onFailure = {});
    void unloadSoundFile();

    // The loaded timeline, or nullptr; the index of the next event without a tile.
    const std::shared_ptr<audio::Timeline>& timeline() const { return playingTimeline; }
    int pendingEvent() const { return pendingEventIdx; }
    float speedFactor() const { return speed; }
    // How far the field moves in this frame, in seconds of real time: a frame while the song does not
    // play, else as far as the heard song moved on, so that the field holds while the output's delay
    // keeps a starting song from the ear.
    float heardAdvance(float frameSeconds);

private:
    void InitializeLeadIn();
    // Plays the song from where it was put, and the field follows it as heard from there.
    void playAndFollow();
    void LoadSong(SetupComplete callback, SetupFailed onFailure);
    engine::Routine loadRoutine(catalog::SongInfoRef song, SetupComplete callback, SetupFailed onFailure);
    // Reads the song's timeline and decodes its clip, touching nothing the main thread changes.
    std::function<ReadSongArchive()> songReader(const catalog::SongInfo& songInfo);
    void InitializeTimeline();
    void startSongFirstTime(SetupComplete callback);
    engine::Routine stopLoadingAudio(SetupComplete callback);
    void unloadOldTimeline();
    audio::AudioSource& audio() const;

    std::shared_ptr<audio::Timeline> playingTimeline;
    float leadInTimeLeft = 0;
    int pendingEventIdx = 0;
    RectangleControl* rc = nullptr;
    float speed = defaultSpeed;
    int score = 0;
    audio::MusicPlayer* player = nullptr;
    float currVolume = -1.0f;
    // The song as heard where the field has got to, in song seconds, while the field follows the song.
    double fieldSongTime_ = 0;
    bool following_ = false;
    // Paused where it was heard, to go on from there: not ended, even at position 0.
    bool heldByPause_ = false;
};

}  // namespace keyfall::gameplay
