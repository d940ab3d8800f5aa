#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/bytes.h"

namespace keyfall::tools {

// What every built song and sound is brought to.
struct LoudnessTarget {
    double integratedLufs = -16;
    double truePeakDbfs = -1;
};

// What normalising did to a piece.
struct Normalised {
    double gainDb = 0;          // the gain applied to the whole piece
    double limitedDb = 0;       // the most the limiter took off its loudest peak
    double integratedLufs = 0;  // what the piece came to; minus infinity for silence
};

// Gives the piece `integratedLufs`. Where that gain would lift a sample past `ceilingDbfs`, a
// look-ahead limiter takes the peak down, and the gain rises by what the limiter took, so the piece
// still meets its loudness. The limiter holds the samples: a peak between two of them may still pass
// the ceiling, which is the file's check to make. Silence is left as it is.
Normalised normaliseLoudness(std::vector<float>& mono, int sampleRate, double integratedLufs, double ceilingDbfs);

// Makes a file of mono samples, and gives back the mono samples a player hears from such a file.
struct Codec {
    std::function<Bytes(std::span<const float>)> encode;
    std::function<std::vector<float>(const Bytes&)> decode;
    // What the encoder is known to do to the level of every file: the first file is aimed past it,
    // so that one encoding is enough.
    double levelChangeDb = 0;
};

// The piece normalised and encoded so that the file, as decoded, meets the target: its loudness, and
// its true peak measured on the decoded file. An encoder may change the level and the peaks, by more
// or less than it is known to. Answers the file; `mono` holds the samples it was made from.
Bytes encodeAtLoudness(std::vector<float>& mono, int sampleRate, const Codec& codec, LoudnessTarget target = {});

}  // namespace keyfall::tools
