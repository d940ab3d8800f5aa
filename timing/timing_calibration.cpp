/*
 * Turns tap times into a robust estimate of how late a player taps. `TapRound` drops the warm-up
 * taps and stores the others as distances from the nearest beat. `summarizeTaps` then takes a
 * median, leaves out the slips around it and takes the median again over what is kept.
 */
#include "timing/timing_calibration.h"

#include <algorithm>
#include <cmath>

namespace keyfall::timing {

namespace {

// Takes a copy because `nth_element` reorders it, and needs at least one value. For 1, 2, 3, 10
// the upper middle is 3 and the largest value before it is 2, which gives 2.5.
double median(std::vector<double> values) {
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
    return (lower + upper) / 2;
}

std::vector<double> distancesFrom(double centre, std::span<const double> values) {
    std::vector<double> distances;
    distances.reserve(values.size());
    for (double value : values) distances.push_back(std::abs(value - centre));
    return distances;
}

}  // namespace

double fromNearestBeatMs(double clockSeconds, double beat) {
    // With a beat of 0.5, a tap at 1.02 s is nearest beat 2 and gives 20; one at 0.98 s gives -20.
    return (clockSeconds - std::round(clockSeconds / beat) * beat) * 1000;
}

TapSummary summarizeTaps(std::span<const double> offsetsMs, int needed) {
    TapSummary summary;
    const int given = static_cast<int>(offsetsMs.size());
    if (given < needed || given == 0) {
        // At least 1, so that an empty round asks for a tap even when `needed` is 0.
        summary.missing = std::max(needed - given, 1);
        return summary;
    }
    const double centre = median({offsetsMs.begin(), offsetsMs.end()});
    const double deviation = median(distancesFrom(centre, offsetsMs));
    // A deviation of 5 ms keeps taps within 15 ms of the centre. The reach is never below the
    // deviation, so at least one tap stays and the medians below have a value to work on.
    const double reach = std::max(outlierDeviations * deviation, sameTapMs);
    std::vector<double> kept;
    for (double offset : offsetsMs) {
        if (std::abs(offset - centre) <= reach) kept.push_back(offset);
    }
    summary.medianMs = median(kept);
    summary.kept = static_cast<int>(kept.size());
    summary.dropped = given - summary.kept;
    summary.spreadMs = median(distancesFrom(*summary.medianMs, kept));
    summary.tooUneven = summary.spreadMs > mostSpreadMs;
    return summary;
}

void TapRound::add(double clockSeconds) {
    if (warmedUp_ < warmUpTaps) {
        ++warmedUp_;
        return;
    }
    if (!complete()) offsetsMs_.push_back(fromNearestBeatMs(clockSeconds));
}

void TapRound::clear() {
    warmedUp_ = 0;
    offsetsMs_.clear();
}

int TapRound::warmUpLeft() const { return warmUpTaps - warmedUp_; }

}  // namespace keyfall::timing
