#include "own_music/tile_placing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <set>

namespace keyfall::own_music {

namespace {

// Beats count as steady while each gap stays this close to the first of their run, over this many beats.
constexpr double steadyGapShare = 0.03;
constexpr std::size_t fewestSteadyBeats = 4;
// The grid divides a beat in four.
constexpr int gridStepsInBeat = 4;
// Room for rounding, so that two tiles exactly a shortest step apart both stand.
constexpr double slack = 1e-9;

// A run of steady beats as a line: beat k at `first + period * k`, for k from 0 to `beats - 1`.
struct SteadyGrid {
    double first = 0;
    double period = 0;
    std::size_t beats = 0;
};

SteadyGrid fitLine(const std::vector<double>& beats, std::size_t from, std::size_t to) {
    const auto n = static_cast<double>(to - from);
    double meanK = (n - 1) / 2, meanT = 0;
    for (std::size_t i = from; i < to; ++i) meanT += beats[i] / n;
    double covariance = 0, variance = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double k = static_cast<double>(i - from) - meanK;
        covariance += k * (beats[i] - meanT);
        variance += k * k;
    }
    const double period = covariance / variance;
    return {meanT - period * meanK, period, to - from};
}

std::vector<SteadyGrid> steadyGrids(const std::vector<double>& beats) {
    std::vector<SteadyGrid> grids;
    std::size_t from = 0;
    while (from + 1 < beats.size()) {
        const double gap = beats[from + 1] - beats[from];
        std::size_t to = from + 1;
        while (to + 1 < beats.size() && gap > 0 && std::fabs(beats[to + 1] - beats[to] - gap) <= steadyGapShare * gap) {
            ++to;
        }
        if (to + 1 - from >= fewestSteadyBeats) grids.push_back(fitLine(beats, from, to + 1));
        from = to;
    }
    return grids;
}

double snapped(double seconds, const std::vector<SteadyGrid>& grids) {
    for (const SteadyGrid& grid : grids) {
        const double step = grid.period / gridStepsInBeat;
        const double position = (seconds - grid.first) / step;
        const double lastPosition = static_cast<double>((grid.beats - 1) * gridStepsInBeat);
        if (position < -0.5 || position > lastPosition + 0.5) continue;
        const double onGrid = grid.first + std::round(position) * step;
        if (std::fabs(onGrid - seconds) <= snapToleranceSeconds) return onGrid;
    }
    return seconds;
}

// Whether no window of `densityWindowSeconds` holds more than `most` of the sorted times.
bool withinDensity(const std::vector<double>& times, int most) {
    const auto reach = static_cast<std::size_t>(most);
    for (std::size_t i = 0; i + reach < times.size(); ++i) {
        if (times[i + reach] - times[i] < densityWindowSeconds - slack) return false;
    }
    return true;
}

}  // namespace

int mostTilesInWindow(Difficulty difficulty) {
    return static_cast<int>(std::floor(mostTilesPerSecond(difficulty) * densityWindowSeconds + slack));
}

std::vector<double> placeTiles(const DetectedRhythm& rhythm, Difficulty difficulty) {
    const std::vector<SteadyGrid> grids = steadyGrids(rhythm.beats);
    std::vector<Onset> candidates = rhythm.onsets;
    for (Onset& onset : candidates) onset.seconds = snapped(onset.seconds, grids);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Onset& a, const Onset& b) { return a.strength > b.strength; });

    const int most = mostTilesInWindow(difficulty);
    std::set<double> kept;
    for (const Onset& onset : candidates) {
        const double t = onset.seconds;
        auto next = kept.lower_bound(t);
        if (next != kept.end() && *next - t < shortestStepSeconds - slack) continue;
        if (next != kept.begin() && t - *std::prev(next) < shortestStepSeconds - slack) continue;
        std::vector<double> near(kept.lower_bound(t - densityWindowSeconds),
                                 kept.upper_bound(t + densityWindowSeconds));
        near.insert(std::upper_bound(near.begin(), near.end(), t), t);
        if (!withinDensity(near, most)) continue;
        kept.insert(t);
    }
    return {kept.begin(), kept.end()};
}

}  // namespace keyfall::own_music
