/*
 * Turns a moment in a song sheet into a frame of its clip.
 */
#include "tools/clip_timing.h"

#include <cmath>

namespace keyfall::tools {

int ClipTiming::frameOf(double seconds) const {
    // With the default lead-in, 0.5 s is 1.5 * 44100 / 64 = 1033.6 blocks, rounded to 1034, so
    // frame 66176.
    const double blocks = std::round((leadInSeconds + seconds) * sampleRate / blockFrames);
    return static_cast<int>(blocks) * blockFrames;
}

}  // namespace keyfall::tools
