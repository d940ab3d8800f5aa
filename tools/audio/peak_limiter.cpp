#include "tools/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace keyfall::tools {

float limitPeaks(std::vector<float>& samples, float ceiling, int sampleRate, LimiterShape shape) {
    const std::size_t count = samples.size();
    std::vector<float> needed(count);
    bool anyOver = false;
    for (std::size_t i = 0; i < count; ++i) {
        const float level = std::fabs(samples[i]);
        needed[i] = level > ceiling ? ceiling / level : 1.0f;
        anyOver = anyOver || level > ceiling;
    }
    if (!anyOver) return 1;
    const auto window =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(shape.lookAheadSeconds * sampleRate)));

    // The gain each sample may have so that no peak within the look-ahead after it passes the ceiling:
    // the least need of the window that starts there, from a queue of the window's indices whose
    // needs rise from front to back.
    std::vector<float> ahead(count);
    std::vector<std::size_t> queue(count);
    std::size_t front = 0;
    std::size_t back = 0;
    for (std::size_t end = 0; end < count + window - 1; ++end) {
        if (end < count) {
            while (back > front && needed[queue[back - 1]] >= needed[end]) --back;
            queue[back++] = end;
        }
        if (end + 1 < window) continue;
        const std::size_t start = end + 1 - window;
        while (queue[front] < start) ++front;
        ahead[start] = needed[queue[front]];
    }

    // Down at once, up again slowly.
    const double recovery = 1 - std::exp(-1 / (shape.releaseSeconds * sampleRate));
    double level = ahead[0];
    for (std::size_t i = 0; i < count; ++i) {
        level = std::min<double>(ahead[i], level + (1 - level) * recovery);
        ahead[i] = static_cast<float>(level);
    }

    // A moving average over the look-ahead turns each step down into a ramp that ends at or below
    // what the peak needs, since every gain it averages is; before the first sample it holds the first.
    double sum = static_cast<double>(ahead[0]) * static_cast<double>(window);
    float smallest = 1;
    for (std::size_t i = 0; i < count; ++i) {
        sum += ahead[i] - (i >= window ? ahead[i - window] : ahead[0]);
        const float gain = std::min(1.0f, static_cast<float>(sum / static_cast<double>(window)));
        smallest = std::min(smallest, gain);
        samples[i] *= gain;
    }
    return smallest;
}

}  // namespace keyfall::tools
