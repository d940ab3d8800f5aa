#pragma once

#include <string>

namespace keyfall::audio {

// Plays one-shot sound events by path, fire and forget; what game code asks of the sound bank.
class SoundEventPlayer {
public:
    virtual ~SoundEventPlayer() = default;
    // Plays the event once.
    virtual void play(const std::string& path, float volume = 1) = 0;
};

}  // namespace keyfall::audio
