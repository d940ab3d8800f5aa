#pragma once

#include <string>

#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"

namespace keyfall::audio {
class AudioSource;
}

namespace keyfall::menu {

// Plays the current song's full audio on the audio player of its own object, for a scene that holds
// it and calls it from an animation or a button; nothing of the game calls it.
class AudioClipController : public engine::Component {
public:
    static constexpr float defaultSpeed = 1.0f;

    audio::AudioSource* audioSource = nullptr;
    float speed = 1;
    bool isDelayStop = false;
    catalog::SongInfoRef songInfo;

    // Takes the current song's audio (downloaded or built in) and warms the player up muted.
    void init();
    void resetToOrginalSpeed();
    // Plays muted for one second, then rewinds, so the first real start has no delay.
    void startSongFirstTime();
    void stopLoadingAudio();
    void play();
    // Plays on at the speed times `constSpeed`.
    void reset(float constSpeed);
    // Speeds from 1 up to (not including) 2 count as the default.
    bool isDefaultSpeed() const;
    // True once less than the song's empty ending is left (the player then stops halfway through it),
    // or when the player has ended.
    bool isGoingEndSong();
    bool isEnd() const;
    void stop();
    void forcePause();
    void pause();
    void mute();
    void unmute();
    // Plays on unless the run is over.
    void resume();
    void unloadSoundFile();

private:
    engine::Routine loadLocalFile(std::string path);
    engine::Routine delayStop();
};

}  // namespace keyfall::menu
