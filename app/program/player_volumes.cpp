/*
 * Turns the stored music and effects volumes, kept in hundredths, into fractions for the mixer, so
 * 80 becomes 0.8.
 */
#include "app/program/player_volumes.h"

#include "catalog/game_stats.h"
#include "platform/audio/mixer/mixer.h"

namespace keyfall::app {

void applyPlayerVolumes(audio::Mixer& mixer) {
    using catalog::GameStats;
    mixer.setVolumes(static_cast<float>(GameStats::getMusicVolume()) / 100,
                     static_cast<float>(GameStats::getEffectsVolume()) / 100);
}

}  // namespace keyfall::app
