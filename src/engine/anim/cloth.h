#pragma once

#include <array>

#include "engine/base/math.h"

namespace ember {

class Painter;
struct ClothShape;
struct Paint;

/// A strip of cloth as a chain of springs: each link is left behind by the one before it and eases back into line.
/// The flutter is added only when drawing, so a step costs a few square roots.
class Cloth {
public:
    explicit Cloth(const ClothShape& shape);

    /// Lays the cloth out at rest.
    void Settle(Vec2 root);
    /// `travel` is how far the whole figure has moved, in its own space.
    void Step(Vec2 root, Vec2 travel, float seconds);
    /// Keeps the cloth above `floor`.
    void Draw(Painter& painter, const Affine& placement, const Paint& paint, float floor) const;

private:
    static constexpr int kLinks = 6;

    Vec2 PointAt(float share) const;

    const ClothShape* shape_;
    std::array<Vec2, kLinks> rest_;  // Each link's offset from the one before.
    std::array<Vec2, kLinks + 1> points_{};
    float flutter_;
};

}  // namespace ember
