#pragma once

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::app {

// Sets the mixer to the player's stored music and effect volumes.
void applyPlayerVolumes(audio::Mixer& mixer);

}  // namespace keyfall::app
