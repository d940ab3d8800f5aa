#pragma once

#include <cmath>

#include "platform/engine/engine.h"

namespace keyfall::testing {

inline constexpr float frameTime = 1.0f / 60;

// Runs the frames of 1/60 s that fill `seconds`.
inline void runFor(engine::Engine& engine, float seconds) {
    long frames = std::lround(seconds / frameTime);
    for (long i = 0; i < frames; ++i) engine.frame(frameTime);
}

}  // namespace keyfall::testing
