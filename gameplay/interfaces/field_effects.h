#pragma once

namespace keyfall::gameplay {

// The effects that decorate the field during a run, driven by the field at the run's start, at two
// stars and at the run's end.
class FieldEffects {
public:
    virtual void countDownAnimation() = 0;
    virtual void animateStars() = 0;
    virtual void stopAll() = 0;

protected:
    ~FieldEffects() = default;
};

}  // namespace keyfall::gameplay
