/*
 * Builds a curve from the object's position at capture through the waypoints, then places the
 * object on it by progress. Capture must come before apply, because the curve does not exist until
 * then.
 */
#include "platform/engine/tween/path_tweener.h"

#include <stdexcept>

#include "platform/engine/objects/object.h"

namespace keyfall::engine::detail {

PathTweener::PathTweener(TweenManager& manager, Object& target, std::vector<Vec3> waypoints, float duration,
                         int resolution)
    : TweenerCore(manager, target, duration),
      object_(target),
      waypoints_(std::move(waypoints)),
      resolution_(resolution) {
    // Checked now, though the curve is only built once the tween starts.
    if (waypoints_.empty()) throw std::invalid_argument("a path needs at least one waypoint");
    if (resolution_ < 1) throw std::invalid_argument("a path needs at least one sample per span");
}

void PathTweener::capture(bool relative) {
    Vec3 start = object_.transform().position();
    std::vector<Vec3> points{start};
    // Relative waypoints are all offsets from the start, not from each other: from x = 1, offsets
    // 2 and 5 give 3 and 6.
    for (Vec3 waypoint : waypoints_) points.push_back(relative ? start + waypoint : waypoint);
    path_.emplace(std::move(points), resolution_);
}

void PathTweener::apply(float progress) { object_.transform().setPosition(path_->pointAtFraction(progress)); }

}  // namespace keyfall::engine::detail
