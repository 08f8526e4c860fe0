#include "engine/anim/cloth.h"

#include "engine/anim/rig.h"
#include "engine/anim/soft_strip.h"

namespace ember {
namespace {

constexpr int kDrawnRows = 22;
constexpr float kWavesAlong = 7;   // Radians of flutter from root to tip.
constexpr float kFlutterRate = 5;  // Radians a second, in still air.
constexpr float kFlutterPerPixel = 0.025f;
constexpr float kStraighteningRate = 26;  // At stiffness 1.
constexpr float kLongestTravel = 30;      // A figure that moves further in a step has jumped there, not run.

/// A Catmull-Rom curve through evenly spaced values, at 0..1 of its length.
template <class T>
T Through(std::span<const T> values, float share) {
    const int last = static_cast<int>(values.size()) - 1;
    const int i = std::min(static_cast<int>(share * last), last - 1);
    const float t = share * last - i;
    const T b = values[i], c = values[i + 1];
    const T a = i > 0 ? values[i - 1] : b * 2.f - c;
    const T d = i + 2 <= last ? values[i + 2] : c * 2.f - b;
    return b + (c - a + (a * 2.f - b * 5.f + c * 4.f - d + ((b - c) * 3.f + d - a) * t) * t) * (t / 2);
}

}  // namespace

// Starting the flutter from the length keeps two cloths of one figure out of step.
Cloth::Cloth(const ClothShape& shape) : shape_(&shape), flutter_(shape.length) {
    for (int i = 0; i < kLinks; ++i) {
        rest_[i] = Direction(shape.angle + shape.curl * i / (kLinks - 1)) * (shape.length / kLinks);
    }
}

void Cloth::Settle(Vec2 root) {
    points_[0] = root;
    for (int i = 0; i < kLinks; ++i) points_[i + 1] = points_[i] + rest_[i];
}

void Cloth::Step(Vec2 root, Vec2 travel, float seconds) {
    travel = MoveTowards({0, 0}, travel, kLongestTravel);
    flutter_ = std::fmod(flutter_ + kFlutterRate * seconds + kFlutterPerPixel * Length(travel), 2 * kPi);
    const float pull = Clamp01(shape_->stiffness * kStraighteningRate * seconds);
    points_[0] = root;
    for (int i = 0; i < kLinks; ++i) {
        const Vec2 link = Lerp(points_[i + 1] - travel - points_[i], rest_[i], pull);
        points_[i + 1] = points_[i] + Normalized(link) * (shape_->length / kLinks);
    }
}

Vec2 Cloth::PointAt(float share) const { return Through<Vec2>(points_, Clamp01(share)); }

void Cloth::Draw(Painter& painter, const Affine& placement, const Paint& paint, float floor) const {
    constexpr float kRow = 1.f / (kDrawnRows - 1);
    std::array<Vec2, kDrawnRows> spine;
    for (int row = 0; row < kDrawnRows; ++row) {
        const float share = row * kRow;
        const Vec2 side = Perpendicular(Normalized(PointAt(share + kRow) - PointAt(share - kRow)));
        spine[row] = PointAt(share) + side * (std::sin(share * kWavesAlong - flutter_) * shape_->wave * share);
    }

    SoftStrip strip(placement);
    for (int row = 0; row < kDrawnRows; ++row) {
        const float share = row * kRow;
        const Vec2 ahead = Normalized(spine[std::min(row + 1, kDrawnRows - 1)] - spine[std::max(row - 1, 0)]);
        const Vec2 half = Perpendicular(ahead) * (std::max(Through<float>(shape_->widths, share), 0.f) / 2);
        const auto above = [&](Vec2 point) { return Vec2{point.x, std::max(point.y, floor)}; };
        const Vec2 middle = shape_->notch > 0 ? spine[row] - ahead * (shape_->notch * share) : spine[row];
        strip.Add(above(spine[row] + half), above(middle), above(spine[row] - half));
        if (row < kDrawnRows - 1) continue;
        // The hem fades out as the sides do.
        strip.Add(above(spine[row] + half + ahead), above(middle + ahead), above(spine[row] - half + ahead), kClear,
                  kClear, kClear);
    }
    strip.Draw(painter, paint);
}

}  // namespace ember
