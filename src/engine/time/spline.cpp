/*
 * Measures the curve once, as straight chords between ten samples per segment, and then looks up
 * that table to turn a share of the length into a place on the curve.
 */
#include "engine/time/spline.h"

namespace ember {
namespace {

constexpr int kSamplesPerSegment = 10;
constexpr float kLookAhead = 0.01f;

}  // namespace

Spline::Spline(std::vector<Vec2> points) : points_(std::move(points)), lengths_{0} {
    Vec2 previous = points_.front();
    for (size_t sample = 1; sample <= (points_.size() - 1) * kSamplesPerSegment; ++sample) {
        const Vec2 point = Evaluate(static_cast<float>(sample) / kSamplesPerSegment);
        lengths_.push_back(lengths_.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Spline::PointAt(float share) const {
    const float length = Clamp01(share) * lengths_.back();
    // The entry before `after` is at most `length` and `*after` is greater, so the interpolation
    // never divides by zero. With 13 as the index of `after`, `u` lies between 1.2 and 1.3. At the
    // full length, or with a single point, there is no greater entry.
    const auto after = std::ranges::upper_bound(lengths_, length);
    if (after == lengths_.end()) return points_.back();
    const float sample = static_cast<float>(after - lengths_.begin() - 1) + InverseLerp(after[-1], *after, length);
    return Evaluate(sample / kSamplesPerSegment);
}

Vec2 Spline::HeadingAt(float share) const { return PointAt(share + kLookAhead) - PointAt(share - kLookAhead); }

Vec2 Spline::Evaluate(float u) const {
    const int segment = static_cast<int>(u);
    // Beyond either end the end point is repeated, so the first and last segments have four points
    // too.
    const auto at = [&](int offset) { return points_[std::clamp<int>(segment + offset, 0, std::ssize(points_) - 1)]; };
    const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
    const float t = u - static_cast<float>(segment);
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace ember
