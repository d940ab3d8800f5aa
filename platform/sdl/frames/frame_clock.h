#pragma once

#include <functional>

namespace keyfall::sdl {

// The time between frames. While the sound device plays it follows the device's clock, the one the
// song's position moves by, so the field and the song keep step even when the device runs a little
// fast or slow or hands its blocks over unevenly; before the device has started, or without one, it
// follows the wall clock. A stall never counts for more than `longestFrame`.
class FrameClock {
public:
    using Seconds = std::function<double()>;
    static constexpr double longestFrame = 0.1;

    // `device` may be empty: no sound device.
    FrameClock(Seconds wall, Seconds device);

    // Seconds since the previous call (or since the clock was made).
    double next();

private:
    Seconds wall_;
    Seconds device_;
    double lastWall_;
    double lastDevice_;
};

}  // namespace keyfall::sdl
