#pragma once

#include <optional>

namespace keyfall::timing {

// Stands in for a player on the Timing screen: taps a fixed time after each click as it is really
// heard. Told each frame where the click is really heard and where the game's heard clock is, it
// answers the clock time of a tap that fell in the frame, placed inside it where the click was, so
// that frame steps do not round the taps.
class TimingAutotap {
public:
    // Taps fall `spreadMs` early and late of `lateMs` in turn.
    explicit TimingAutotap(double lateMs, double spreadMs = 0)
        : lateSeconds_(lateMs / 1000), spreadSeconds_(spreadMs / 1000) {}

    std::optional<double> tapIn(double reallyHeardSeconds, double clockSeconds);

private:
    double lateSeconds_;
    double spreadSeconds_;
    bool early_ = true;
    std::optional<double> lastHeard_;
};

}  // namespace keyfall::timing
