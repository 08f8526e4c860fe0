#pragma once

#include <vector>

namespace ember {

class Json;

/// A number that depends on another, written `[[x, y], ...]`, or as a plain number if it never changes. From one
/// point to the next it grows by a steady ratio, or by a steady step where one of them is 0. It is flat past its ends.
class Curve {
public:
    explicit Curve(const Json& json);

    double At(double x) const;
    int Whole(double x) const;

private:
    struct Point {
        double x, y;
    };

    std::vector<Point> points_;
};

int Whole(double value);
/// To two significant digits, as a price or a prize is written.
int Tidy(double value);
/// To three decimals, so that a fraction is written short.
double Fraction(double value);

}  // namespace ember
