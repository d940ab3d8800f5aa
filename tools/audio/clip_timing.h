#pragma once

namespace keyfall::tools {

// Where a sheet's seconds fall in its clip. The clip opens with a short silence before the first
// note, and every note starts on a whole block of the synthesizer, so the frame a timeline names is
// the frame the note begins on.
struct ClipTiming {
    static constexpr int sampleRate = 44100;
    static constexpr int blockFrames = 64;  // the synthesizer renders and takes events in blocks of this size
    double leadInSeconds = 1.0;

    // The block-aligned frame of a moment `seconds` after the sheet's start; a moment past the longest
    // song a timeline may mark is a std::runtime_error.
    int frameOf(double seconds) const;
};

}  // namespace keyfall::tools
