/*
 * Reads the steady clock in seconds, and on each lookup prefers a clock registered as an engine
 * service over that one.
 */
#include "platform/engine/time/wall_clock.h"

#include <chrono>

#include "platform/engine/engine.h"

namespace keyfall::engine {

double SteadyWallClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const WallClock& wallClock(Engine& engine) {
    // Static, so the returned reference outlives the call.
    static const SteadyWallClock steady;
    if (const WallClock* provided = engine.services().find<WallClock>()) return *provided;
    return steady;
}

}  // namespace keyfall::engine
