#pragma once

#include <vector>

#include "engine/base/math.h"

namespace ember {

/// A Catmull-Rom curve through one or more points, walked by share of its length so that the pace is even.
class Spline {
public:
    explicit Spline(std::vector<Vec2> points);

    Vec2 PointAt(float share) const;
    /// The direction of travel there; not of unit length.
    Vec2 HeadingAt(float share) const;

private:
    /// `u` counts segments: 1.5 lies between the second and third points.
    Vec2 Evaluate(float u) const;

    std::vector<Vec2> points_;
    std::vector<float> lengths_;  // From the start to each sample.
};

}  // namespace ember
