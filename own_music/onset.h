#pragma once

#include <vector>

namespace keyfall::own_music {

// A note's start heard in the music, and how sharply it stands out.
struct Onset {
    double seconds = 0;
    double strength = 0;
};

// What the detector found in a song: its onsets in time order and the beats of its tempo.
struct DetectedRhythm {
    std::vector<Onset> onsets;
    std::vector<double> beats;
};

}  // namespace keyfall::own_music
