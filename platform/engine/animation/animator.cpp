/*
 * Plays keyframed clips by writing interpolated values onto an object and its descendants and
 * calling the clip's timed callbacks. A trigger selects a clip and poses it at 0; later updates
 * advance the time, write the pose there, then call the events passed on the way. The initial pose
 * must be read before the first write, since reset puts those values back. A callback may start
 * another clip or reset, so a counter raised by both tells the event loop that its clip is no
 * longer current.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/drawing/color_target.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"

namespace keyfall::engine {

Animator::Animator(std::vector<AnimationClip> clips) : clips_(std::move(clips)) {
    // The views point into the clips' own names, which stay put because clips_ does not grow
    // during the loop.
    std::set<std::string_view> names;
    for (AnimationClip& clip : clips_) {
        if (!names.insert(clip.name).second)
            throw std::invalid_argument("two animation clips named '" + clip.name + "'");
        // Written as a negation so that a NaN duration is refused too. A loop of length 0 is
        // refused because update divides by the duration.
        if (!(clip.duration >= 0) || (clip.loop && clip.duration == 0)) {
            throw std::invalid_argument("animation clip '" + clip.name + "' needs a duration");
        }
        for (const AnimationTrack& track : clip.tracks) {
            auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
            if (track.keys.empty() || !std::is_sorted(track.keys.begin(), track.keys.end(), earlier)) {
                throw std::invalid_argument("animation clip '" + clip.name + "' has a track without keys in order");
            }
        }
        // Stable, so events at the same time are called in the order they were given.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
}

void Animator::awake() { captureInitialPose(); }

void Animator::update() {
    if (!playing_) return;
    // A clip may hold a pose for a while and then move on: its frames come at the full rate all along.
    engine().keepAwake();
    // The trigger has already posed the clip at 0 in this frame, and this frame's delta is time
    // from before it started.
    if (time().frameCount() == triggerFrame_) return;
    const AnimationClip& clip = *current_;
    float from = time_;
    bool fromIncluded = atStart_;
    atStart_ = false;
    float to = time_ + time().deltaTime();
    if (!clip.loop) {
        time_ = std::min(to, clip.duration);
        // Settled before the events run, so a callback at the very end already sees isPlaying() as
        // false and may start a new clip without it being overwritten here.
        playing_ = time_ < clip.duration;
        applyPose(time_);
        fireEvents(from, time_, fromIncluded);
        return;
    }
    // With a duration of 1, a time of 0.75 and a delta of 1.5, `to` is 2.25: two passes end and
    // time_ becomes 0.25. Events are then called over 0.75 to 1, once over the whole clip, and
    // over 0 to 0.25.
    float passes = std::floor(to / clip.duration);
    time_ = to - passes * clip.duration;
    applyPose(time_);
    if (passes == 0) {
        fireEvents(from, time_, fromIncluded);
        return;
    }
    // After a false result current_ may be null or another clip, so the remaining ranges must not
    // be called.
    if (!fireEvents(from, clip.duration, fromIncluded)) return;
    for (float pass = 1; pass < passes; ++pass) {
        if (!fireEvents(0, clip.duration, true)) return;
    }
    fireEvents(0, time_, true);
}

void Animator::setTrigger(std::string_view name) {
    auto clip = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    if (clip == clips_.end()) {
        // emplace reports an insertion only the first time a name is seen, which limits the log to
        // one error per name.
        if (unknownTriggers_.emplace(name).second) {
            log().error("Animator on '" + object().name() + "' has no clip for the trigger '" + std::string(name) +
                        "'");
        }
        return;
    }
    // A trigger can come before the animator's object was first active.
    captureInitialPose();
    // Points into clips_, which therefore must not change after construction.
    current_ = &*clip;
    time_ = 0;
    playing_ = true;
    atStart_ = true;
    triggerFrame_ = time().frameCount();
    ++triggerCount_;
    applyPose(0);
}

void Animator::reset() {
    captureInitialPose();
    current_ = nullptr;
    time_ = 0;
    playing_ = false;
    // Makes a fireEvents call that is running this reset's callback stop, as current_ is now null.
    ++triggerCount_;
    for (const PoseValue& pose : initialPose_) write(pose.path, pose.property, pose.value);
}

std::string_view Animator::currentClip() const { return current_ ? std::string_view(current_->name) : ""; }

// Reads each path and property pair once, even when several clips share it. The flag is set last,
// so a read that throws leaves the capture to be tried again.
void Animator::captureInitialPose() {
    if (poseCaptured_) return;
    for (const AnimationClip& clip : clips_) {
        for (const AnimationTrack& track : clip.tracks) {
            bool known = std::any_of(initialPose_.begin(), initialPose_.end(), [&](const PoseValue& pose) {
                return pose.path == track.path && pose.property == track.property;
            });
            if (!known) initialPose_.push_back({track.path, track.property, read(track.path, track.property)});
        }
    }
    poseCaptured_ = true;
}

void Animator::applyPose(float time) const {
    for (const AnimationTrack& track : current_->tracks) write(track.path, track.property, track.valueAt(time));
}

bool Animator::fireEvents(float from, float to, bool fromIncluded) {
    std::uint64_t trigger = triggerCount_;
    for (const AnimationEvent& event : current_->events) {
        // The start is normally excluded and the end included: an event at 0.5 is called by the
        // frame that ends at 0.5 and not by the next, which starts there.
        bool passed = (fromIncluded ? event.time >= from : event.time > from) && event.time <= to;
        if (!passed) continue;
        // A copy, so that the event may start another clip.
        std::function<void()> callback = event.callback;
        callback();
        if (triggerCount_ != trigger) return false;
    }
    return true;
}

// Used for reading the initial pose, where a missing object is an error; write looks the object up
// itself and tolerates its absence.
Object& Animator::targetOf(const std::string& path) const {
    Object* target = object().find(path);
    if (target == nullptr) {
        throw std::invalid_argument("animator on '" + object().name() + "' finds no object '" + path + "'");
    }
    return *target;
}

Vec3 Animator::read(const std::string& path, AnimatedProperty property) const {
    Object& target = targetOf(path);
    switch (property) {
        case AnimatedProperty::LocalPosition: return target.transform().localPosition;
        case AnimatedProperty::LocalScale: return target.transform().localScale;
        case AnimatedProperty::LocalRotation: return {target.transform().localRotation};
        case AnimatedProperty::Alpha:
            if (auto* color = target.getComponent<ColorTarget>()) return {color->tint().a};
            throw std::invalid_argument("animator on '" + object().name() + "' finds no colour on '" + path + "'");
        case AnimatedProperty::Active: return {target.activeSelf() ? 1.0f : 0.0f};
    }
    return {};
}

void Animator::write(const std::string& path, AnimatedProperty property, Vec3 value) const {
    // A descendant that has gone since the animator awoke is passed over.
    Object* target = object().find(path);
    if (target == nullptr) return;
    switch (property) {
        case AnimatedProperty::LocalPosition: target->transform().localPosition = value; return;
        case AnimatedProperty::LocalScale: target->transform().localScale = value; return;
        case AnimatedProperty::LocalRotation: target->transform().localRotation = value.x; return;
        case AnimatedProperty::Alpha:
            if (auto* color = target->getComponent<ColorTarget>()) color->setTint(color->tint().withAlpha(value.x));
            return;
        case AnimatedProperty::Active: target->setActive(value.x >= 0.5f); return;
    }
}

}  // namespace keyfall::engine
