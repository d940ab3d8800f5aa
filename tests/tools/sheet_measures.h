#pragma once

#include <algorithm>
#include <vector>

#include "songsheet/sheet_model.h"

namespace keyfall::tools::testing {

// The onsets in seconds of the steps a player taps: the notes of each part's first line.
inline std::vector<double> stepOnsets(const songsheet::Sheet& sheet) {
    std::vector<double> onsets;
    for (const songsheet::Part& part : sheet.parts) {
        for (const songsheet::TimedItem& item : part.lines.front().items) {
            if (!item.isRest()) onsets.push_back(item.onset);
        }
    }
    return onsets;
}

// The share of gaps between steps of at least `seconds`.
inline double shareOfGapsAtLeast(const std::vector<double>& onsets, double seconds) {
    if (onsets.size() < 2) return 1;
    int wide = 0;
    for (std::size_t i = 1; i < onsets.size(); ++i) wide += onsets[i] - onsets[i - 1] >= seconds - 1e-9 ? 1 : 0;
    return static_cast<double>(wide) / static_cast<double>(onsets.size() - 1);
}

inline double smallestGap(const std::vector<double>& onsets) {
    double smallest = 1e9;
    for (std::size_t i = 1; i < onsets.size(); ++i) smallest = std::min(smallest, onsets[i] - onsets[i - 1]);
    return smallest;
}

// Steps a second over the first and the last third of the song.
inline std::pair<double, double> firstAndLastThirdDensity(const std::vector<double>& onsets, double duration) {
    const double third = duration / 3;
    const auto first = std::count_if(onsets.begin(), onsets.end(), [&](double t) { return t < third; });
    const auto last = std::count_if(onsets.begin(), onsets.end(), [&](double t) { return t >= 2 * third; });
    return {static_cast<double>(first) / third, static_cast<double>(last) / third};
}

}  // namespace keyfall::tools::testing
