#pragma once

#include <optional>
#include <span>
#include <vector>

// How the Timing screen turns taps on a steady beat into an audio offset.
namespace keyfall::timing {

// The click plays at 120 beats a minute.
inline constexpr double beatSeconds = 0.5;
// The first taps of a round find the beat and are not counted; a proposal needs this many more.
inline constexpr int warmUpTaps = 4;
inline constexpr int countedTaps = 16;
// A tap further from the median than this many median deviations is a slip, not the player's timing.
inline constexpr double outlierDeviations = 3;
// Taps this close to the median always count: when nearly all taps agree the deviation is about 0,
// and a difference nobody can hear is no slip.
inline constexpr double sameTapMs = 1;
// Taps spread wider than this say too little about the player's timing to propose an offset.
inline constexpr double mostSpreadMs = 30;

// Milliseconds from the nearest beat to a tap at `clockSeconds`, beats falling on every multiple of
// `beatSeconds`: positive when the tap is late.
double fromNearestBeatMs(double clockSeconds, double beat = beatSeconds);

// What a round's counted taps say.
struct TapSummary {
    // How late the taps fall, their slips left out; none while taps are missing.
    std::optional<double> medianMs;
    int missing = 0;  // taps still needed before there is a median
    int kept = 0;
    int dropped = 0;
    double spreadMs = 0;     // the median distance of the kept taps from their median
    bool tooUneven = false;  // the spread is over `mostSpreadMs`: the median proposes nothing
};

// Sums up tap offsets (ms, positive late); fewer than `needed` taps give no median.
TapSummary summarizeTaps(std::span<const double> offsetsMs, int needed = countedTaps);

// The taps of one round: warm-up taps are ignored, and taps past the counted ones too.
class TapRound {
public:
    // A tap at this time of the heard clock.
    void add(double clockSeconds);
    void clear();
    int warmUpLeft() const;
    bool complete() const { return static_cast<int>(offsetsMs_.size()) >= countedTaps; }
    const std::vector<double>& offsetsMs() const { return offsetsMs_; }
    TapSummary summary() const { return summarizeTaps(offsetsMs_); }

private:
    int warmedUp_ = 0;
    std::vector<double> offsetsMs_;
};

}  // namespace keyfall::timing
