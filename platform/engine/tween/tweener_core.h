#pragma once

#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween_core.h"

namespace keyfall::engine::detail {

// A tween of one value of one object. It captures the start value the first time its playhead
// passes the delay and keeps it through rewinds, so that every replay starts from the same place.
class TweenerCore : public TweenCore {
public:
    TweenerCore(TweenManager& manager, Object& target, float duration);

    void setEase(Ease ease);
    void setRelative(bool relative);
    double cycleDuration() const override { return duration_; }
    const Object* target() const override { return target_; }
    bool animates(const Object& object) const override { return target_ == &object; }

    // Moves the playhead; a sequence calls this with the time since the tween's place in it.
    void moveTo(double position) override;
    void restoreStart() override;

protected:
    // Reads the start value and works out the end value.
    virtual void capture(bool relative) = 0;
    // Sets the value at an eased progress: exactly the start at 0 and the end at 1.
    virtual void apply(float progress) = 0;

private:
    // Progress within the loops, before easing, for a time after the delay.
    float progressAt(double afterDelay) const;

    Object* target_;
    float duration_;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool captured_ = false;
};

}  // namespace keyfall::engine::detail
