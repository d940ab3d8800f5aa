#pragma once

namespace keyfall::engine {

// Offered as a service by a backend whose frames go on at the clock's pace: a long load may then run on
// a worker thread while routines wait for it frame by frame. Without it a load runs within the frame
// that starts it, so that fixed-step runs stay the same frame for frame.
struct BackgroundLoads {};

}  // namespace keyfall::engine
