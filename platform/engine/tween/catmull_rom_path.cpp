/*
 * Builds a smooth curve through points and finds places on it by distance travelled. The
 * constructor samples the curve into a table of running lengths; pointAtFraction looks up a
 * distance there, turns it into a curve parameter and has pointAt evaluate the span.
 */
#include "platform/engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace keyfall::engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(resolution) {
    if (points_.size() < 2) throw std::invalid_argument("a path needs a start and at least one more point");
    if (resolution_ < 1) throw std::invalid_argument("a path needs at least one sample per span");
    auto samples = static_cast<int>(points_.size() - 1) * resolution_;
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.push_back(0);
    Vec3 previous = points_.front();
    for (int i = 1; i <= samples; ++i) {
        // The parameter counts spans: at resolution 10, sample 25 is 2.5, halfway through the
        // third span. Straight lines between samples stand in for the curve's length, so more
        // samples measure it more closely.
        Vec3 next = pointAt(static_cast<double>(i) / resolution_);
        lengths_.push_back(lengths_.back() + distance(previous, next));
        previous = next;
    }
}

Vec3 CatmullRomPath::pointAtFraction(float fraction) const {
    if (fraction <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    auto spans = static_cast<double>(points_.size() - 1);
    // When all samples coincide there are no distances to search, so the fraction is spread evenly
    // over the spans.
    if (length() <= 0) return pointAt(fraction * spans);
    float wanted = fraction * length();
    // Finds the first sample strictly beyond the wanted length, so the two lengths around it
    // differ and the division below is never by zero. For lengths 0, 2, 6 and a wanted 3, sample
    // is 1 and within is 0.25.
    auto after = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    if (after == lengths_.end()) return points_.back();
    auto sample = static_cast<std::size_t>(after - lengths_.begin()) - 1;
    float within = (wanted - lengths_[sample]) / (lengths_[sample + 1] - lengths_[sample]);
    return pointAt((static_cast<double>(sample) + within) / resolution_);
}

Vec3 CatmullRomPath::pointAt(double parameter) const {
    std::size_t last = points_.size() - 1;
    if (parameter <= 0) return points_.front();
    if (parameter >= static_cast<double>(last)) return points_.back();
    auto span = static_cast<std::size_t>(parameter);
    auto t = static_cast<float>(parameter - static_cast<double>(span));
    const Vec3& p1 = points_[span];
    if (t == 0) return p1;
    // At either end the missing neighbour is replaced by the end point itself; span + 1 exists
    // because the parameter is below last.
    const Vec3& p0 = points_[span == 0 ? 0 : span - 1];
    const Vec3& p2 = points_[span + 1];
    const Vec3& p3 = points_[std::min(span + 2, last)];
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace keyfall::engine
