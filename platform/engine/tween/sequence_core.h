#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/tween/tween_core.h"

namespace keyfall::engine::detail {

class TweenerCore;

// Tweens and callbacks at times on one timeline. Whatever a frame passes is applied in time order:
// a tween that ends earlier in the frame is applied before one that ends later, so a later tween of
// the same property captures the value the earlier one left.
class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(TweenManager& manager) : TweenCore(manager) {}

    void append(std::shared_ptr<TweenerCore> tween);
    void join(std::shared_ptr<TweenerCore> tween);
    void insert(float time, std::shared_ptr<TweenerCore> tween);
    void appendInterval(float seconds);
    void prependInterval(float seconds);
    void appendCallback(std::function<void()> callback);

    double cycleDuration() const override { return duration_; }
    bool animates(const Object& object) const override;

protected:
    void moveTo(double position) override;
    void restoreStart() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenerCore> tween;  // or else a callback
        std::function<void()> callback;
    };
    double endOf(const Item& item) const;
    void place(double time, std::shared_ptr<TweenerCore> tween);
    // Moves the content of one loop from one time to another, either way; `fromIncluded` also
    // takes what sits exactly at `from` (the start of a pass).
    void moveContent(double from, double to, bool fromIncluded);

    std::vector<Item> items_;
    double duration_ = 0;
    double lastPlaced_ = 0;
};

}  // namespace keyfall::engine::detail
