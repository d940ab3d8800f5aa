/*
 * Remembers when a frame was last busy and chooses between pacing and resting by the time since
 * then.
 */
#include "platform/sdl/frames/frame_rest.h"

#include <algorithm>

namespace keyfall::sdl {

FrameRest::Wait FrameRest::after(double now, bool changed, double wantedIn) {
    if (changed || wantedIn <= 0) lastBusy_ = now;
    if (now - lastBusy_ < settleSeconds) return {true, 0};
    return {false, std::min(wantedIn, longestRest)};
}

}  // namespace keyfall::sdl
