/*
 * Reads both clocks at each call and returns the step of one of them, held between 0 and
 * longestFrame.
 */
#include "platform/sdl/frames/frame_clock.h"

#include <algorithm>

namespace keyfall::sdl {

FrameClock::FrameClock(Seconds wall, Seconds device)
    : wall_(std::move(wall)), device_(std::move(device)), lastWall_(wall_()), lastDevice_(device_ ? device_() : 0) {}

double FrameClock::next() {
    const double wall = wall_();
    const double device = device_ ? device_() : 0;
    // Judged by the previous reading: a step from a device still at 0 is measured by the wall
    // clock.
    const bool deviceRuns = device_ && lastDevice_ > 0;
    const double elapsed = deviceRuns ? device - lastDevice_ : wall - lastWall_;
    lastWall_ = wall;
    lastDevice_ = device;
    return std::clamp(elapsed, 0.0, longestFrame);
}

}  // namespace keyfall::sdl
