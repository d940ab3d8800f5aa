/*
 * Builds a one-track timeline as a single line of JSON, with the keys in the order written here.
 * Frames go out in the order given, and loadTimeline refuses any that is negative or below the one
 * before.
 */
#include "platform/audio/music/timeline_writer.h"

#include <nlohmann/json.hpp>

namespace keyfall::audio {

std::string timelineJson(const std::string& name, const std::string& clipFile, const std::string& trackId,
                         const std::vector<int>& eventFrames, int sampleRate) {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (int frame : eventFrames) events.push_back({{"start", frame}});
    nlohmann::ordered_json timeline = {
        {"name", name},
        {"clip", clipFile},
        {"sampleRate", sampleRate},
        {"tracks", nlohmann::ordered_json::array({{{"id", trackId}, {"events", events}}})},
    };
    return timeline.dump() + "\n";
}

}  // namespace keyfall::audio
