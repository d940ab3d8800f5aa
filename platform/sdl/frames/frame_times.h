#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace keyfall::sdl {

// The times between the presents of frames drawn one after another, for measuring the loop's pacing.
class FrameTimes {
public:
    // A present at `now`; `following` when the frame before it was drawn too, without a rest between.
    void presented(double now, bool following) {
        if (following && last_ > 0) intervals_.push_back(now - last_);
        last_ = now;
    }
    // "frames N p50 … ms p99 … ms longest … ms", or empty before two frames in a row.
    std::string summary() const {
        if (intervals_.empty()) return {};
        std::vector<double> sorted = intervals_;
        std::sort(sorted.begin(), sorted.end());
        const double p50 = sorted[sorted.size() / 2];
        const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        char text[128];
        std::snprintf(text, sizeof text, "frames %zu p50 %.2f ms p99 %.2f ms longest %.2f ms", sorted.size() + 1,
                      p50 * 1000, p99 * 1000, sorted.back() * 1000);
        return text;
    }

private:
    std::vector<double> intervals_;
    double last_ = 0;
};

}  // namespace keyfall::sdl
