#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace keyfall::engine {

// What a track of a clip animates.
enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    LocalRotation,  // degrees, in x
    Alpha,          // of the object's ColorTarget, in x
    Active,         // the object's own active flag: on while x >= 0.5
};

// A value at a time of a clip. A single number goes in x: {0.2f, 1} is 1 at 0.2 s.
struct Keyframe {
    float time = 0;
    Vec3 value{};
};

// Keyframes of one property of the animator's object, or of a descendant found by path.
struct AnimationTrack {
    std::string path{};  // child names from the animator's object, such as "Icon/Glow"; empty for the object
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys{};  // in time order

    // The value at a time: linear between keys, the first before them and the last after them; the
    // active flag steps to each key's value at its time.
    Vec3 valueAt(float time) const;
};

// A call at a time of a clip, made each time the clip passes it.
struct AnimationEvent {
    float time = 0;
    std::function<void()> callback{};
};

// A short animation that the trigger of the same name starts.
struct AnimationClip {
    std::string name{};
    float duration = 0;
    std::vector<AnimationTrack> tracks{};
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

}  // namespace keyfall::engine
