#include "platform/engine/time/time.h"

namespace keyfall::engine {

namespace {
// Weight of the newest frame in the smoothed frame time.
constexpr float smoothingWeight = 0.2f;
}  // namespace

void Time::advance(float dt, bool afterRest) {
    time_ += dt;
    deltaTime_ = dt;
    if (frameCount_ == 0) {
        smoothDeltaTime_ = dt;
    } else if (!afterRest) {
        smoothDeltaTime_ += (dt - smoothDeltaTime_) * smoothingWeight;
    }
    ++frameCount_;
}

}  // namespace keyfall::engine
