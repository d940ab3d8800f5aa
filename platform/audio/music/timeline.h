#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clips/clip.h"

namespace keyfall::audio {

// One rhythm event: where it starts in the song, in samples at the timeline's sample rate.
struct TimelineEvent {
    int startSample = 0;
};

// A track of events in order of their start samples.
struct TimelineTrack {
    std::string id;
    std::vector<TimelineEvent> events;
};

// The rhythm events of one song, with the clip they were marked on. The latest sample time is how far
// the timeline has followed the song's audio; its music player moves it every frame.
class Timeline {
public:
    Timeline(std::string name, std::shared_ptr<Clip> sourceClip, int sampleRate, std::vector<TimelineTrack> tracks);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Clip>& sourceClip() const { return sourceClip_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<TimelineTrack>& tracks() const { return tracks_; }
    // The track with that id, or nullptr.
    const TimelineTrack* track(std::string_view id) const;

    int latestSampleTime() const { return latestSampleTime_; }
    void setLatestSampleTime(int sample) { latestSampleTime_ = sample; }
    // Back to the song's start: the latest sample time is 0.
    void resetTimingState() { latestSampleTime_ = 0; }

private:
    std::string name_;
    std::shared_ptr<Clip> sourceClip_;
    int sampleRate_;
    std::vector<TimelineTrack> tracks_;
    int latestSampleTime_ = 0;
};

}  // namespace keyfall::audio
