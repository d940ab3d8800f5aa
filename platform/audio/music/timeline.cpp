/*
 * Stores a song's tracks as given and finds one by id with a linear search, the first match
 * winning; the returned pointer points into the timeline and lasts no longer than it.
 */
#include "platform/audio/music/timeline.h"

#include <algorithm>

namespace keyfall::audio {

Timeline::Timeline(std::string name, std::shared_ptr<Clip> sourceClip, int sampleRate,
                   std::vector<TimelineTrack> tracks)
    : name_(std::move(name)), sourceClip_(std::move(sourceClip)), sampleRate_(sampleRate), tracks_(std::move(tracks)) {}

const TimelineTrack* Timeline::track(std::string_view id) const {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const TimelineTrack& t) { return t.id == id; });
    return it == tracks_.end() ? nullptr : &*it;
}

}  // namespace keyfall::audio
