/*
 * Builds the timeline as JSON text in memory, with keys in the order written here, and leaves
 * saving it to the caller.
 */
#include "own_music/own_timeline.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace keyfall::own_music {

std::string ownTimelineJson(const std::string& name, const std::string& clipFile, const std::string& trackId,
                            const std::vector<double>& tileSeconds, int sampleRate) {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    // A time below zero starts at frame 0; others round to the nearest frame, so 1.5 s at 44100
    // gives 66150.
    for (double seconds : tileSeconds) events.push_back({{"start", std::lround(std::max(0.0, seconds) * sampleRate)}});
    nlohmann::ordered_json timeline = {
        {"name", name},
        {"clip", clipFile},
        {"sampleRate", sampleRate},
        {"tracks", nlohmann::ordered_json::array({{{"id", trackId}, {"events", events}}})},
    };
    return timeline.dump() + "\n";
}

}  // namespace keyfall::own_music
