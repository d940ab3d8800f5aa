#pragma once

#include <memory>

#include "platform/audio/music/timeline.h"
#include "platform/engine/objects/component.h"

namespace keyfall::audio {

class AudioSource;
class TimelinePackage;

// Plays a timeline's song on the AudioSource of its object and keeps the timeline in step with it:
// every frame the latest sample time follows the song's position and the passed events are delivered
// through the engine's TimelinePackage service.
class MusicPlayer : public engine::Component {
public:
    // Gives the audio source the timeline's clip at `startSample` and registers the timeline with the
    // package; plays only with `autoPlay`.
    void load(std::shared_ptr<Timeline> timeline, int startSample = 0, bool autoPlay = false);
    // The timeline being followed, or nullptr.
    const std::shared_ptr<Timeline>& timeline() const { return timeline_; }

    void update() override;

private:
    AudioSource& audioSource() const;
    TimelinePackage& package() const;
    // The audio source's position in the timeline's samples; the lead-in before the clip counts as 0.
    int songSample() const;

    std::shared_ptr<Timeline> timeline_;
    int followedSample_ = 0;
};

}  // namespace keyfall::audio
