#pragma once

#include <string>
#include <vector>

#include "platform/bytes.h"
#include "songsheet/sheet_model.h"
#include "tools/audio/clip_timing.h"
#include "tools/audio/piano_renderer.h"

namespace keyfall::tools {

// A song sheet played on the piano: the clip's samples, where its tiles' steps start, and where a
// listener's preview begins.
struct RenderedSong {
    std::vector<float> samples;  // mono, ClipTiming::sampleRate
    std::vector<int> stepFrames;
    int previewFrame = 0;
};

RenderedSong renderSong(const songsheet::Sheet& sheet, PianoRenderer& piano);

// Fifteen seconds of the song from its preview start (less if the song is shorter), faded in and out.
std::vector<float> previewSamples(const RenderedSong& song);

// The song archive: "<assetName>.timeline.json" with one track of the steps, and "<assetName>.mp3".
Bytes songArchive(const std::string& assetName, const std::string& trackId, const Bytes& mp3,
                  const std::vector<int>& stepFrames);

}  // namespace keyfall::tools
