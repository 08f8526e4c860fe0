/*
 * Works a transform into a box or circle, so that Box2D can test the result under an identity
 * transform. Place remembers its inputs, rebuilds geometry and bounds only when one of them
 * changed, and reports that. Get then hands out the polygon or the circle by kind, or null when
 * there is too little area.
 */
#include "engine/physics/placed_shape.h"

namespace ember {
namespace {
constexpr float kLeastArea = 1e-4f;
}

bool PlacedShape::Place(const Shape& shape, const Affine& transform) {
    if (shape == shape_ && transform == transform_) return false;
    shape_ = shape;
    transform_ = transform;

    hasArea_ = std::abs(shape.size.x * shape.size.y * transform.Determinant()) > kLeastArea;
    // The bounds shrink to the centre point, so even a shape without area has a position.
    if (!hasArea_) {
        bounds_.lowerBound = bounds_.upperBound = ToB2(transform.Point(shape.center));
        return true;
    }
    shape.kind == Shape::Kind::Box ? PlaceBox() : PlaceCircle();
    Get()->ComputeAABB(&bounds_, kIdentityTransform, 0);
    return true;
}

const b2Shape* PlacedShape::Get() const {
    if (!hasArea_) return nullptr;
    return shape_.kind == Shape::Kind::Box ? static_cast<const b2Shape*>(&polygon_) : &circle_;
}

void PlacedShape::PlaceBox() {
    // Half the size, because the corners below lie at -1 and 1: a width of 4 puts them 2 either
    // side of the centre.
    Affine box = transform_ * Affine::From(shape_.center, shape_.rotation, shape_.size / 2.f);
    // Mirroring turns the corners clockwise. Undoing it on X gives a fighter who turns the very same polygon,
    // so turning does not disturb its contacts.
    if (box.Determinant() < 0) box.x = -box.x;

    const Vec2 corners[] = {box.Point({-1, -1}), box.Point({1, -1}), box.Point({1, 1}), box.Point({-1, 1})};
    // Filled in by hand to keep this corner order; the polygon's own Set computes a hull and may
    // renumber them.
    polygon_.m_count = 4;
    polygon_.m_centroid = ToB2(box.origin);
    for (int i = 0; i < 4; ++i) {
        polygon_.m_vertices[i] = ToB2(corners[i]);
        polygon_.m_normals[i] = ToB2(Normalized(Perpendicular(corners[i] - corners[(i + 1) % 4])));
    }
}

void PlacedShape::PlaceCircle() {
    circle_.m_p = ToB2(transform_.Point(shape_.center));
    // The longer axis decides: size 2 under a 3 by 1 stretch gives radius 3.
    circle_.m_radius = std::abs(shape_.size.x) / 2 * std::max(Length(transform_.x), Length(transform_.y));
}

}  // namespace ember
