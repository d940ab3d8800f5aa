#pragma once

#include <vector>

namespace keyfall::tools {

// How a limiter's gain moves: it comes down over the look-ahead before a peak, so it is already
// down when the peak arrives, and comes back up over the release after it.
struct LimiterShape {
    double lookAheadSeconds = 0.005;
    double releaseSeconds = 0.15;
};

// Lowers the gain around every sample above `ceiling` (linear, above 0) so that none is left above
// it, working on the whole piece at once: nothing moves in time. Answers the smallest gain it used
// (1 when no sample was above the ceiling).
float limitPeaks(std::vector<float>& samples, float ceiling, int sampleRate, LimiterShape shape = {});

}  // namespace keyfall::tools
