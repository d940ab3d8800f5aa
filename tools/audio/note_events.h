#pragma once

#include <vector>

#include "songsheet/sheet_model.h"
#include "tools/audio/clip_timing.h"

namespace keyfall::tools {

// One key going down or up on one channel of the synthesizer, at a frame of the clip.
struct NoteEvent {
    int frame = 0;
    int channel = 0;
    int key = 0;
    int velocity = 0;  // 0 lets the key go
};

// The key presses of every note line of a sheet, in frame order with releases before presses of
// the same frame. Each line plays on its own channel; the first line, the melody, plays louder.
std::vector<NoteEvent> noteEvents(const songsheet::Sheet& sheet, const ClipTiming& timing);

// The frames of the steps of the tiles: each note item of the first line of every part; rests give none.
std::vector<int> stepFrames(const songsheet::Sheet& sheet, const ClipTiming& timing);

}  // namespace keyfall::tools
