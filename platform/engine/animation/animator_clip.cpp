/*
 * Finds an animated value at a given time from the keyframes around it.
 */
#include "platform/engine/animation/animator_clip.h"

#include <algorithm>

namespace keyfall::engine {

Vec3 AnimationTrack::valueAt(float time) const {
    // Finds the first key later than `time`, so of several keys at one time the last wins, and the
    // divisor below is never zero.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end() || property == AnimatedProperty::Active) return std::prev(after)->value;
    const Keyframe& before = *std::prev(after);
    return lerp(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace keyfall::engine
