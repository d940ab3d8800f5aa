/*
 * Adds a step before each update that passes the mixer its offset in seconds, so 250 ms becomes
 * 0.25.
 */
#include "timing/audio_offset.h"

#include "catalog/game_stats.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/engine/engine.h"

namespace keyfall::timing {

void followAudioOffset(engine::Engine& engine, audio::Mixer& mixer, std::optional<int> runOffsetMs) {
    // The mixer is captured by reference and must outlive this system.
    engine.addSystem(engine::FramePhase::BeforeUpdate, [&mixer, runOffsetMs] {
        const int offsetMs = runOffsetMs.value_or(catalog::GameStats::getAudioOffsetMs());
        mixer.setPlayerOffset(offsetMs / 1000.0);
    });
}

}  // namespace keyfall::timing
