#pragma once

#include <memory>

#include "platform/audio/clips/clip.h"
#include "platform/engine/objects/component.h"

namespace keyfall::audio {

class Voice;

// The engine's audio player: a component that holds one song voice of the Mixer service. Positions
// are in seconds (`time`) or in samples of the clip (`timeSamples`).
class AudioSource : public engine::Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Takes a voice from the engine's Mixer service.
    void awake() override;
    // Gives the voice back.
    void onDestroy() override;

    // A new clip stops the player at position 0.
    void setClip(std::shared_ptr<Clip> clip);
    std::shared_ptr<Clip> clip() const;
    // Plays from the current position.
    void play();
    void pause();
    // Stops and goes back to position 0.
    void stop();
    bool isPlaying() const;

    // Where the song is heard, as far as the game knows; the clock everything on the field follows.
    float time() const;
    // Where the player really hears it, in seconds: see Voice::reallyHeardPosition.
    double reallyHeardTime() const;
    // A negative time is a lead-in of silence before the clip.
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);
    float pitch() const;
    void setPitch(float pitch);
    float volume() const;
    void setVolume(float volume);
    bool mute() const;
    void setMute(bool mute);

private:
    Voice& voice() const;

    mutable std::unique_ptr<Voice> voice_;
};

}  // namespace keyfall::audio
