/*
 * Registers a collider with Physics while it is enabled, and measures its bounds from the object's
 * present transform.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace ember {

Collider::Collider(Kind colliderKind, Shape area, LayerMask ownLayer, LayerMask metLayers)
    : kind(colliderKind), shape(area), layer(ownLayer), meets(metLayers), state_(std::make_unique<State>()) {}

Collider::~Collider() {
    // Physics holds a plain pointer to each registered collider, which must not outlive it.
    if (IsRunning()) Physics::Current().Remove(*this);
}

Rect Collider::Bounds() const {
    PlacedShape placed;
    placed.Place(shape, object.WorldTransform());
    return {FromB2(placed.Bounds().lowerBound), FromB2(placed.Bounds().upperBound)};
}

void Collider::OnEnable() { Physics::Current().Add(*this); }
void Collider::OnDisable() { Physics::Current().Remove(*this); }

}  // namespace ember
