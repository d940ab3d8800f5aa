#pragma once

#include <optional>

namespace keyfall::audio {
class Mixer;
}
namespace keyfall::engine {
class Engine;
}

namespace keyfall::timing {

// The player's audio offset lies within these, wherever it is set: a card heard this late or early
// is beyond what a run can make up.
constexpr int LEAST_AUDIO_OFFSET_MS = -250;
constexpr int MOST_AUDIO_OFFSET_MS = 500;

// Keeps the mixer's player offset on the stored one, read again before every frame so that a new
// calibration counts from the next frame; an offset given for the run stands instead.
void followAudioOffset(engine::Engine& engine, audio::Mixer& mixer, std::optional<int> runOffsetMs);

}  // namespace keyfall::timing
