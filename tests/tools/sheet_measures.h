#pragma once

#include <algorithm>
#include <cmath>
#include <map>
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

inline double medianGap(const std::vector<double>& onsets) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < onsets.size(); ++i) gaps.push_back(onsets[i] - onsets[i - 1]);
    if (gaps.empty()) return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2];
}

inline double largestGap(const std::vector<double>& onsets) {
    double largest = 0;
    for (std::size_t i = 1; i < onsets.size(); ++i) largest = std::max(largest, onsets[i] - onsets[i - 1]);
    return largest;
}

// The shortest step that makes at least `share` of a song's steps, to the millisecond: the length of
// its most common short note.
inline double shortestCommonGap(const std::vector<double>& onsets, double share) {
    std::map<long, int> counts;
    for (std::size_t i = 1; i < onsets.size(); ++i) ++counts[std::lround((onsets[i] - onsets[i - 1]) * 1000)];
    for (const auto& [milliseconds, count] : counts) {
        if (count >= share * static_cast<double>(onsets.size() - 1)) return static_cast<double>(milliseconds) / 1000;
    }
    return 0;
}

// Steps a second over the first and the last third of the song.
inline std::pair<double, double> firstAndLastThirdDensity(const std::vector<double>& onsets, double duration) {
    const double third = duration / 3;
    const auto first = std::count_if(onsets.begin(), onsets.end(), [&](double t) { return t < third; });
    const auto last = std::count_if(onsets.begin(), onsets.end(), [&](double t) { return t >= 2 * third; });
    return {static_cast<double>(first) / third, static_cast<double>(last) / third};
}

}  // namespace keyfall::tools::testing
