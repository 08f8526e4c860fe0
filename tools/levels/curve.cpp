/*
 * Reads curves from JSON, evaluates them between their points and rounds the results for the
 * tables. The constructor insists on growing x, which the binary search in `At` relies on.
 */
#include "levels/curve.h"

#include "engine/base/json.h"

namespace ember {

Curve::Curve(const Json& json) {
    if (json.IsNumber()) {
        points_.push_back({0, json.As<double>()});
        return;
    }
    for (const Json& item : json.Items()) {
        const auto pair = item.As<std::vector<double>>();
        if (pair.size() != 2 || pair[1] < 0) item.Fail("expected [x, y] with y at 0 or above");
        if (!points_.empty() && pair[0] <= points_.back().x) item.Fail("x must grow from point to point");
        points_.push_back({pair[0], pair[1]});
    }
    if (points_.empty()) json.Fail("a curve needs a point");
}

double Curve::At(double x) const {
    // The first point beyond x, so an x right on a point yields that point's own y.
    const auto to = std::ranges::upper_bound(points_, x, {}, &Point::x);
    if (to == points_.begin()) return to->y;
    const Point& from = *std::prev(to);
    if (to == points_.end()) return from.y;

    const double share = (x - from.x) / (to->x - from.x);
    // Halfway from 10 to 90 is 30 by ratio; from 0 to 90 it is 45 by step.
    return from.y > 0 && to->y > 0 ? from.y * std::pow(to->y / from.y, share) : std::lerp(from.y, to->y, share);
}

int Curve::Whole(double x) const { return ember::Whole(At(x)); }

int Whole(double value) { return static_cast<int>(std::lround(value)); }

int Tidy(double value) {
    int unit = 1;
    while (value >= 100.0 * unit) unit *= 10;
    // 1234 ends with a unit of 100 and becomes 1200; below 100 this just rounds to a whole number.
    return Whole(value / unit) * unit;
}

double Fraction(double value) { return std::round(value * 1000) / 1000; }

}  // namespace ember
