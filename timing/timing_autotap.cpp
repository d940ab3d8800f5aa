#include "timing/timing_autotap.h"

#include <cmath>

#include "timing/timing_calibration.h"

namespace keyfall::timing {

std::optional<double> TimingAutotap::tapIn(double reallyHeardSeconds, double clockSeconds) {
    // The first frame, and a track that starts again, only set where the taps count from.
    const bool fresh = !lastHeard_ || reallyHeardSeconds < *lastHeard_;
    const double since = fresh ? reallyHeardSeconds : *lastHeard_;
    lastHeard_ = reallyHeardSeconds;
    if (fresh) return std::nullopt;
    const double beat = std::floor((reallyHeardSeconds - lateSeconds_) / timing::beatSeconds);
    const double due = beat * timing::beatSeconds + lateSeconds_;
    if (beat < 1 || due <= since) return std::nullopt;
    const double slip = early_ ? -spreadSeconds_ : spreadSeconds_;
    early_ = !early_;
    return clockSeconds - (reallyHeardSeconds - due) + slip;
}

}  // namespace keyfall::timing
