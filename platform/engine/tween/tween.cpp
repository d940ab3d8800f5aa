/*
 * Forwards calls on the tween handles to the shared core that holds the playback state. Play
 * controls and state queries pass through topLevel, which refuses a tween that a sequence has
 * taken over, while option calls leave that check to the core. Copies of a handle point at one
 * core, so a change made through one copy shows in the others.
 */
#include "platform/engine/tween/tween.h"

#include <stdexcept>

#include "platform/engine/tween/sequence_core.h"
#include "platform/engine/tween/tweener_core.h"

namespace keyfall::engine {

namespace {
detail::TweenCore& topLevel(detail::TweenCore& core) {
    if (core.isNested()) throw std::logic_error("a tween inside a sequence is controlled through its sequence");
    return core;
}
}  // namespace

void Tween::play() { topLevel(core()).play(); }

void Tween::pause() { topLevel(core()).pause(); }

void Tween::rewind() { topLevel(core()).rewind(); }

void Tween::restart() { topLevel(core()).restart(); }

void Tween::kill() { topLevel(core()).kill(); }

bool Tween::isPlaying() const { return topLevel(core()).isPlaying(); }

bool Tween::isComplete() const { return topLevel(core()).isComplete(); }

bool Tween::isKilled() const { return topLevel(core()).isKilled(); }

// Goes without the nesting check, so a tween inside a sequence can still be asked for its length.
float Tween::duration() const { return static_cast<float>(core().cycleDuration()); }

// The handle being const does not make the core const: a const handle still gives access to a core
// that can be changed.
detail::TweenCore& Tween::core() const {
    if (!core_) throw std::logic_error("the handle holds no tween");
    return *core_;
}

void Tween::configureDelay(float seconds) { core().setDelay(seconds); }

void Tween::configureLoops(int loops, LoopType type) { core().setLoops(loops, type); }

void Tween::configureOnComplete(std::function<void()> callback) { core().setOnComplete(std::move(callback)); }

Tweener::Tweener(std::shared_ptr<detail::TweenerCore> core) : TweenOptions(std::move(core)) {}

Tweener& Tweener::setEase(Ease ease) {
    tweener().setEase(ease);
    return *this;
}

Tweener& Tweener::setRelative(bool relative) {
    tweener().setRelative(relative);
    return *this;
}

std::shared_ptr<detail::TweenerCore> Tweener::shared() const {
    // Here the empty handle is an argument to a sequence call, hence invalid_argument where core()
    // throws logic_error.
    if (!core_) throw std::invalid_argument("the handle holds no tween");
    // The unchecked cast holds because the one constructor that fills a Tweener takes a
    // TweenerCore.
    return std::static_pointer_cast<detail::TweenerCore>(core_);
}

detail::TweenerCore& Tweener::tweener() const { return static_cast<detail::TweenerCore&>(core()); }

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenOptions(std::move(core)) {}

Sequence& Sequence::append(const Tweener& tween) {
    sequence().append(tween.shared());
    return *this;
}

Sequence& Sequence::join(const Tweener& tween) {
    sequence().join(tween.shared());
    return *this;
}

Sequence& Sequence::insert(float time, const Tweener& tween) {
    sequence().insert(time, tween.shared());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    sequence().appendInterval(seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    sequence().prependInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    sequence().appendCallback(std::move(callback));
    return *this;
}

// Holds for the same reason as the cast in Tweener: a non-empty Sequence is built from a
// SequenceCore.
detail::SequenceCore& Sequence::sequence() const { return static_cast<detail::SequenceCore&>(core()); }

}  // namespace keyfall::engine
