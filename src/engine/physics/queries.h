#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace ember {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    float distance;
};

/// The first running collider of those layers on the ray; one that holds the origin is hit there.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);

}  // namespace ember
