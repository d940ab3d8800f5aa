/*
 * Turns seconds of a sheet into a block-aligned frame of its clip, refusing times outside the
 * allowed song length.
 */
#include "tools/audio/clip_timing.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/music/timeline_loader.h"

namespace keyfall::tools {

int ClipTiming::frameOf(double seconds) const {
    constexpr double longestSeconds = audio::LONGEST_SONG_MINUTES * 60.0;
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0 && seconds <= longestSeconds)) {
        // llround is only called on values that fit its result.
        const std::string when = std::isfinite(seconds) && std::abs(seconds) < 1e15
                                     ? std::to_string(std::llround(seconds)) + " s into the sheet"
                                     : "at no time a clip can hold";
        throw std::runtime_error("a note " + when + " lies past the longest song, " +
                                 std::to_string(audio::LONGEST_SONG_MINUTES) + " minutes");
    }
    // At 0.5 s with a 1 s lead-in, 66150 / 64 rounds to 1034 blocks, frame 66176.
    const double blocks = std::round((leadInSeconds + seconds) * sampleRate / blockFrames);
    return static_cast<int>(blocks) * blockFrames;
}

}  // namespace keyfall::tools
