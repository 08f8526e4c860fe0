#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ember {

/// A set of collision layers, one bit each. The game names them.
using LayerMask = uint16_t;

/// A box or circle in its object's own space.
struct Shape {
    enum class Kind { Box, Circle };

    static Shape Box(Vec2 size, Vec2 center = {0, 0}, float degrees = 0) { return {Kind::Box, size, center, degrees}; }
    static Shape Circle(float radius, Vec2 center = {0, 0}) { return {Kind::Circle, Vec2(2 * radius), center, 0}; }

    Kind kind = Kind::Box;
    Vec2 size{0, 0};
    Vec2 center{0, 0};
    float rotation = 0;

    bool operator==(const Shape&) const = default;
};

/// An area that takes part in contacts, which go to the enabled components of both objects. It follows its
/// object's transform, mirrored or scaled; with no area it touches nothing. Switch it with `SetEnabled`.
///
/// A trigger reports every collider, of either kind, whose `layer` is in its `meets`. Two solid colliders
/// block each other when either meets the other's layer; a solid moves with the `Body` on its object, and
/// without one it is part of the scenery.
class Collider final : public Component {
public:
    enum Kind { Trigger, Solid };

    Collider(Kind colliderKind, Shape area, LayerMask ownLayer, LayerMask metLayers = 0);
    ~Collider() override;

    const Kind kind;
    Shape shape;
    LayerMask layer;
    LayerMask meets;
    /// Of solids; read when the collider is enabled. A pair uses the geometric mean and the greater bounce.
    float friction = 0.4f;
    float bounce = 0;

    /// The upright rectangle around the shape, in the world.
    Rect Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    struct State;

private:
    friend class Physics;
    std::unique_ptr<State> state_;
};

}  // namespace ember
