#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/tween/tween.h"

namespace keyfall::engine {

class Object;
class TweenManager;

namespace detail {

// Game time is a sum of frame times; this keeps a tween of exactly n frames from missing its end by a rounding.
inline constexpr double timeTolerance = 1e-6;

// What every tween has: a playhead over its delay and loops, its options and its play state.
// The playhead of a tween that plays on its own only moves forward; rewinding puts it back to 0.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    explicit TweenCore(TweenManager& manager) : manager_(&manager) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void setDelay(float seconds);
    void setLoops(int loops, LoopType type);
    void setOnComplete(std::function<void()> callback);
    float delay() const { return delay_; }
    // Seconds of one loop, without the delay.
    virtual double cycleDuration() const = 0;
    // The delay and every loop; infinite for endless loops.
    double totalDuration() const;

    void play();
    void pause();
    void rewind();
    void restart();
    void kill();
    bool isPlaying() const { return playing_ && !killed_; }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }
    // The engine frame in which the tween last began to play; it moves from the frame after.
    std::uint64_t playFrame() const { return playFrame_; }
    // Moves a playing tween on by dt seconds and completes it at its end.
    void advance(double dt);

    // The object whose tweens a by-target call reaches; none for sequences.
    virtual const Object* target() const { return nullptr; }
    // Whether the tween moves anything of the object.
    virtual bool animates(const Object& object) const = 0;

    // Hands the tween to a sequence, which drives it from then on.
    void nestInSequence();
    bool isNested() const { return nested_; }
    // Whether it may still go into a sequence: top level, never moved, not killed.
    bool canNest() const { return !nested_ && !killed_ && !moved_; }
    // Kills the tween and forgets the manager, which is going away.
    void orphan();

protected:
    // Where a time after the delay falls: the loop, and the time within the loop's content, which
    // runs backwards in the odd loops of a yoyo.
    struct LoopPoint {
        long long loop;
        double time;
    };
    LoopPoint loopPoint(double afterDelay) const;
    bool playsBackwards(long long loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    // Throws unless options may still change.
    void requireConfigurable() const;

    // Moves the playhead to `position` (seconds from the start, delay included) and applies values.
    virtual void moveTo(double position) = 0;
    // Puts every value the tween has captured back to its start, the latest captured first.
    virtual void restoreStart() = 0;

    double position_ = 0;
    bool started_ = false;  // the playhead has passed the delay since the last rewind
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    // Changes when a rewind or a kill interrupts whatever is moving the tween.
    std::uint64_t revision_ = 0;

private:
    TweenManager* manager_;
    float delay_ = 0;
    std::function<void()> onComplete_;
    bool playing_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool moved_ = false;
    std::uint64_t playFrame_ = 0;
};

}  // namespace detail
}  // namespace keyfall::engine
