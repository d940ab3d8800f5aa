#pragma once

#include <memory>

namespace keyfall::audio {
class Clip;
}

namespace keyfall::timing {

// The Timing screen's click: a short, bright tick of our own making, laid on every beat of a track
// that the screen's song voice plays, so that the beat is timed on the same heard clock as a song.
// Beats fall at 1, 2, … × `beatSeconds` (none at 0, so the clock is running clear of its start when
// the first one is heard); every fourth is pitched higher.
std::shared_ptr<audio::Clip> makeClickTrack(int beats, double beatSeconds);

}  // namespace keyfall::timing
