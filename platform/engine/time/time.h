#pragma once

#include <cstdint>

namespace keyfall::engine {

// Game time. Advances only by the frame times the backend passes in, so a run is reproducible.
class Time {
public:
    // Seconds of game time at the start of this frame.
    float time() const { return static_cast<float>(time_); }
    // The same, in double precision, for schedulers that compare many small steps.
    double preciseTime() const { return time_; }
    // Seconds since the previous frame.
    float deltaTime() const { return deltaTime_; }
    // Frame time smoothed over recent frames; equal to the frame time when frames are steady.
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    // Frames begun since the engine started; the first frame is 1.
    std::uint64_t frameCount() const { return frameCount_; }

    // Begins a frame that follows the previous one by dt seconds. A frame after the backend rested
    // (`afterRest`) leaves the smoothed frame time as the frames before the rest set it.
    void advance(float dt, bool afterRest = false);

private:
    double time_ = 0;
    float deltaTime_ = 0;
    float smoothDeltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace keyfall::engine
