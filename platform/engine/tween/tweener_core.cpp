#include "platform/engine/tween/tweener_core.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/objects/object.h"

namespace keyfall::engine::detail {

TweenerCore::TweenerCore(TweenManager& manager, Object& target, float duration)
    : TweenCore(manager), target_(&target), duration_(duration) {
    if (!(duration >= 0)) throw std::invalid_argument("a tween's duration cannot be negative");
    // Only an object in the scene tells the tweens when it is destroyed.
    if (target.scene() == nullptr) throw std::invalid_argument("a tweened object must be in the scene");
}

void TweenerCore::setEase(Ease ease) {
    requireConfigurable();
    ease_ = ease;
}

void TweenerCore::setRelative(bool relative) {
    requireConfigurable();
    relative_ = relative;
}

void TweenerCore::moveTo(double position) {
    double previous = position_;
    position_ = std::clamp(position, 0.0, totalDuration());
    if (position_ < delay()) {
        // Only a sequence playing backwards takes the playhead back into the delay; the start shows again.
        if (captured_ && previous >= delay()) apply(0);
        return;
    }
    started_ = true;
    if (!captured_) {
        capture(relative_);
        captured_ = true;
    }
    apply(applyEase(ease_, progressAt(position_ - delay())));
}

void TweenerCore::restoreStart() {
    if (captured_) apply(0);
    position_ = 0;
}

float TweenerCore::progressAt(double afterDelay) const {
    if (duration_ <= 0) return loops_ > 0 && playsBackwards(loops_ - 1) ? 0.0f : 1.0f;
    return static_cast<float>(loopPoint(afterDelay).time / duration_);
}

}  // namespace keyfall::engine::detail
