#pragma once

#include <functional>
#include <memory>

#include "platform/engine/tween/ease.h"

namespace keyfall::engine {

namespace detail {
class TweenCore;
class TweenerCore;
class SequenceCore;
}  // namespace detail

// How a tween that loops plays its second and later loops.
enum class LoopType {
    Restart,  // from the start again
    Yoyo,     // every second loop backwards
};

// A handle to a tween or a sequence, shared with every copy. A tween lives while it plays or while
// some handle holds it; a default handle holds none. A tween inside a sequence belongs to the
// sequence: control it and ask about it through the sequence.
class Tween {
public:
    Tween() = default;

    explicit operator bool() const { return core_ != nullptr; }

    // Plays from where the tween stands, from the next frame on; a complete or killed tween stays put.
    void play();
    // Stops where it stands.
    void pause();
    // Puts every value the tween has moved back to its first-played start and pauses at time 0,
    // before the delay. Playing again reuses those start values.
    void rewind();
    // Rewinds and plays.
    void restart();
    // Stops for good, without calling back.
    void kill();

    // True from play until the end, including the delay.
    bool isPlaying() const;
    // True once the last loop has ended (never for endless loops); false again after a rewind.
    bool isComplete() const;
    bool isKilled() const;
    // Seconds of one loop, without the delay.
    float duration() const;

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    detail::TweenCore& core() const;
    void configureDelay(float seconds);
    void configureLoops(int loops, LoopType type);
    void configureOnComplete(std::function<void()> callback);

    std::shared_ptr<detail::TweenCore> core_;
};

// Options that tweens and sequences share. Options are set while building: once a tween has moved
// or has gone into a sequence they are fixed.
template <class Self>
class TweenOptions : public Tween {
public:
    // Waits this long before the first loop.
    Self& setDelay(float seconds) {
        configureDelay(seconds);
        return self();
    }
    // Plays `loops` times, or forever with -1.
    Self& setLoops(int loops, LoopType type = LoopType::Restart) {
        configureLoops(loops, type);
        return self();
    }
    // Called each time the tween reaches its end, after the end values are in place.
    Self& onComplete(std::function<void()> callback) {
        configureOnComplete(std::move(callback));
        return self();
    }

protected:
    using Tween::Tween;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A tween of one value from where it stands when the tween starts moving to an end value.
class Tweener : public TweenOptions<Tweener> {
public:
    Tweener() = default;

    Tweener& setEase(Ease ease);
    // Takes the end value as an offset from the start value.
    Tweener& setRelative(bool relative = true);

private:
    friend class TweenManager;
    friend class Sequence;
    explicit Tweener(std::shared_ptr<detail::TweenerCore> core);
    std::shared_ptr<detail::TweenerCore> shared() const;
    detail::TweenerCore& tweener() const;
};

// Tweens placed on one timeline. A sequence is built before it first moves; building it later
// throws. Callbacks inside it run whenever the playhead passes them, in either direction.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // Places a tween after the current end of the sequence.
    Sequence& append(const Tweener& tween);
    // Places a tween at the same time as the tween or interval added last.
    Sequence& join(const Tweener& tween);
    // Places a tween at a time from the start of the sequence.
    Sequence& insert(float time, const Tweener& tween);
    // Adds a wait after the current end.
    Sequence& appendInterval(float seconds);
    // Adds a wait before everything placed so far.
    Sequence& prependInterval(float seconds);
    // Calls back at the current end.
    Sequence& appendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore& sequence() const;
};

}  // namespace keyfall::engine
