#pragma once

#include <string>
#include <vector>

namespace keyfall::own_music {

// A timeline file as the game's loader reads it: one track whose events start at the tiles' times,
// counted in frames at `sampleRate`, on the clip `clipFile` beside it.
std::string ownTimelineJson(const std::string& name, const std::string& clipFile, const std::string& trackId,
                            const std::vector<double>& tileSeconds, int sampleRate);

}  // namespace keyfall::own_music
