#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace ember {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline const b2Transform kIdentityTransform(b2Vec2(0, 0), b2Rot(0));

/// A `Shape` with a transform worked into it, in Box2D's terms.
class PlacedShape {
public:
    /// Returns whether anything changed.
    bool Place(const Shape& shape, const Affine& transform);

    /// Null when the shape has no area, which Box2D does not tolerate.
    const b2Shape* Get() const;
    const b2AABB& Bounds() const { return bounds_; }

private:
    void PlaceBox();
    void PlaceCircle();

    Shape shape_;
    Affine transform_{{0, 0}, {0, 0}};
    b2PolygonShape polygon_;
    b2CircleShape circle_;
    b2AABB bounds_{};
    bool hasArea_ = false;
};

}  // namespace ember
