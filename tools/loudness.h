#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/bytes.h"

namespace keyfall::tools {

// A piece's loudness as EBU R128 measures it (ITU-R BS.1770, through libebur128), for a mono clip
// as the game plays it: the same signal on both speakers.
struct Loudness {
    double integratedLufs = 0;  // minus infinity for silence
    double truePeakDbfs = 0;
};

Loudness measureLoudness(std::span<const float> mono, int sampleRate);

// What every built song and sound is brought to.
struct LoudnessTarget {
    double integratedLufs = -16;
    double truePeakDbfs = -1;
};

// What normalising did to a piece.
struct Normalised {
    double gainDb = 0;     // the gain applied to the whole piece
    double limitedDb = 0;  // the most the limiter took off its loudest peak
    Loudness result;
};

// Gives the piece the target loudness. Where that gain would lift a peak past the target's true
// peak, a look-ahead limiter takes the peak down, and the gain rises by what the limiter took, so
// the piece still meets its loudness. Silence is left as it is.
Normalised normaliseLoudness(std::vector<float>& mono, int sampleRate, LoudnessTarget target = {});

// Makes a file of mono samples, and gives back the mono samples a player hears from such a file.
struct Codec {
    std::function<Bytes(std::span<const float>)> encode;
    std::function<std::vector<float>(const Bytes&)> decode;
};

// The piece normalised and encoded so that the file, as decoded, meets the target: an encoder may
// change the level (LAME's MP3 comes out about half a decibel quieter) and the peaks. Answers the
// file; `mono` holds the samples it was made from.
Bytes encodeAtLoudness(std::vector<float>& mono, int sampleRate, const Codec& codec, LoudnessTarget target = {});

}  // namespace keyfall::tools
