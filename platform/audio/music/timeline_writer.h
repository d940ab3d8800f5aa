#pragma once

#include <string>
#include <vector>

namespace keyfall::audio {

// A timeline file as loadTimeline reads it: one track of events at the given frames of the clip, which
// lies beside the timeline at the clip's sample rate.
std::string timelineJson(const std::string& name, const std::string& clipFile, const std::string& trackId,
                         const std::vector<int>& eventFrames, int sampleRate);

}  // namespace keyfall::audio
