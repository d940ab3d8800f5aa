#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/animator_clip.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {

// Plays named clips on its object and the object's descendants. A trigger starts the clip of its
// name from 0, restarting it if it plays, and the clip moves on from the next frame by the frame
// time; a clip that ends holds its last pose, a looping one starts over. The pose that every
// animated property had when the animator awoke is kept for `reset`.
class Animator : public Component {
public:
    // Throws std::invalid_argument for a clip without keys, with keys out of order, or for two
    // clips of one name.
    explicit Animator(std::vector<AnimationClip> clips);

    // Takes the initial pose; throws std::invalid_argument when a track's object or colour is missing.
    void awake() override;
    void update() override;

    // Starts the clip of this name; an unknown name is logged once and otherwise ignored.
    void setTrigger(std::string_view name);
    // Puts every property that any clip animates back to its initial pose and stops.
    void reset();
    // The clip playing or holding its last pose; empty when none.
    std::string_view currentClip() const;
    bool isPlaying() const { return playing_; }

private:
    struct PoseValue {
        std::string path;
        AnimatedProperty property;
        Vec3 value;
    };
    void captureInitialPose();
    void applyPose(float time) const;
    // Calls the events from `from` to `to`; false when one of them started another clip or reset.
    bool fireEvents(float from, float to, bool fromIncluded);
    Object& targetOf(const std::string& path) const;
    Vec3 read(const std::string& path, AnimatedProperty property) const;
    void write(const std::string& path, AnimatedProperty property, Vec3 value) const;

    std::vector<AnimationClip> clips_;
    std::vector<PoseValue> initialPose_;
    bool poseCaptured_ = false;
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    bool atStart_ = false;  // nothing of the clip has passed yet, not even what sits at 0
    std::uint64_t triggerFrame_ = 0;
    std::uint64_t triggerCount_ = 0;  // lets events see that one of them started or stopped a clip
    std::set<std::string, std::less<>> unknownTriggers_;
};

}  // namespace keyfall::engine
