#pragma once

#include <optional>

namespace keyfall::audio {
class Mixer;
}
namespace keyfall::engine {
class Engine;
}

namespace keyfall::app {

// Keeps the mixer's player offset on the stored one, read again before every frame so that a new
// calibration counts from the next frame; an offset given for the run stands instead.
void followAudioOffset(engine::Engine& engine, audio::Mixer& mixer, std::optional<int> runOffsetMs);

}  // namespace keyfall::app
