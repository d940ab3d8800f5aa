#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace keyfall::engine {

// A smooth curve through points in order (uniform Catmull-Rom, the end points doubled as their own
// neighbours), walked by length so that a steady fraction gives a steady speed.
class CatmullRomPath {
public:
    // `resolution` samples per span between two points measure the curve's length.
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    // The point at a fraction of the length: exactly the first point at 0 and the last at 1.
    Vec3 pointAtFraction(float fraction) const;
    float length() const { return lengths_.back(); }

private:
    // The point at a curve parameter: the span's index plus the fraction within the span.
    Vec3 pointAt(double parameter) const;

    std::vector<Vec3> points_;
    int resolution_;
    std::vector<float> lengths_;  // length along the curve at each sample, resolution per span
};

}  // namespace keyfall::engine
