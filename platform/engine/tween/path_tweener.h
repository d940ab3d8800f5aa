#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/tween/catmull_rom_path.h"
#include "platform/engine/tween/tweener_core.h"

namespace keyfall::engine::detail {

// Moves an object's world position along a Catmull-Rom curve from where it starts through waypoints.
class PathTweener : public TweenerCore {
public:
    PathTweener(TweenManager& manager, Object& target, std::vector<Vec3> waypoints, float duration, int resolution);

protected:
    void capture(bool relative) override;
    void apply(float progress) override;

private:
    Object& object_;
    std::vector<Vec3> waypoints_;
    int resolution_;
    std::optional<CatmullRomPath> path_;
};

}  // namespace keyfall::engine::detail
