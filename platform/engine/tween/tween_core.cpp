/*
 * Runs the playhead and play state behind every tween, while subclasses write the values through
 * moveTo and restoreStart. play registers the tween with the manager, and advance then moves it by
 * a frame's time and completes it at the total duration. The revision counter tells advance that
 * something reached from moveTo has rewound or killed the tween.
 */
#include "platform/engine/tween/tween_core.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/tween/tween_manager.h"

namespace keyfall::engine::detail {

void TweenCore::setDelay(float seconds) {
    requireConfigurable();
    // The negated comparison rejects NaN as well as negative numbers.
    if (!(seconds >= 0)) throw std::invalid_argument("a tween's delay cannot be negative");
    delay_ = seconds;
}

void TweenCore::setLoops(int loops, LoopType type) {
    requireConfigurable();
    if (loops == 0 || loops < -1) throw std::invalid_argument("a tween plays one or more loops, or -1 for ever");
    loops_ = loops;
    loopType_ = type;
}

void TweenCore::setOnComplete(std::function<void()> callback) {
    requireConfigurable();
    onComplete_ = std::move(callback);
}

double TweenCore::totalDuration() const {
    double cycle = cycleDuration();
    // An empty loop repeated for ever still ends at once.
    if (loops_ < 0) return cycle > 0 ? std::numeric_limits<double>::infinity() : delay_;
    return delay_ + cycle * loops_;
}

void TweenCore::play() {
    if (killed_ || complete_ || playing_) return;
    playing_ = true;
    // The manager skips a tween whose play frame is the current one, so a tween started from a
    // callback does not move in that same step.
    playFrame_ = manager_->currentFrame();
    manager_->activate(shared_from_this());
}

void TweenCore::pause() { playing_ = false; }

// moved_ stays set, so the options remain fixed even after a rewind.
void TweenCore::rewind() {
    if (killed_) return;
    ++revision_;
    restoreStart();
    position_ = 0;
    started_ = false;
    playing_ = false;
    complete_ = false;
}

void TweenCore::restart() {
    rewind();
    play();
}

void TweenCore::kill() {
    ++revision_;
    killed_ = true;
    playing_ = false;
}

void TweenCore::advance(double dt) {
    moved_ = true;
    std::uint64_t revision = revision_;
    double total = totalDuration();
    double position = position_ + dt;
    // An overshoot is cut back to the end as well: with a total of 1, both 0.9999995 and 1.01
    // become 1. An infinite total never meets the condition.
    if (total - position < timeTolerance) position = total;
    moveTo(position);
    if (revision_ != revision || position_ < total) return;
    // The state is final before the callback runs, so a restart made inside the callback stands.
    complete_ = true;
    playing_ = false;
    if (onComplete_) {
        // A copy, so that the callback may replace or drop the tween's own.
        std::function<void()> callback = onComplete_;
        callback();
    }
}

void TweenCore::nestInSequence() {
    // This may drop the manager's reference to the tween, so the caller must hold one of its own.
    manager_->forget(*this);
    manager_ = nullptr;
    nested_ = true;
    playing_ = false;
}

void TweenCore::orphan() {
    // Being killed makes play return early, before it would use the manager pointer cleared below.
    kill();
    manager_ = nullptr;
}

TweenCore::LoopPoint TweenCore::loopPoint(double afterDelay) const {
    double cycle = cycleDuration();
    if (cycle <= 0) return {0, 0};
    // The end counts as part of the last loop. With 3 loops of 2 seconds, time 6 gives loop 2 at
    // time 2; the division below would give loop 3 at time 0.
    if (loops_ > 0 && afterDelay >= cycle * loops_) {
        long long last = loops_ - 1;
        return {last, playsBackwards(last) ? 0 : cycle};
    }
    auto loop = static_cast<long long>(std::floor(afterDelay / cycle));
    double within = afterDelay - static_cast<double>(loop) * cycle;
    // In a yoyo of 2-second loops, time 2.5 is 0.5 into loop 1, which runs backwards, so the
    // content time is 1.5.
    return {loop, playsBackwards(loop) ? cycle - within : within};
}

void TweenCore::requireConfigurable() const {
    if (nested_) throw std::logic_error("a tween inside a sequence cannot change");
    if (killed_) throw std::logic_error("a killed tween cannot change");
    if (moved_) throw std::logic_error("a tween cannot change once it has moved");
}

}  // namespace keyfall::engine::detail
