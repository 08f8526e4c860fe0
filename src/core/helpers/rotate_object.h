#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Spins its object, starting upright at each showing.
class RotateObject final : public Component {
public:
    explicit RotateObject(float degreesPerSecond = 500) : speed(degreesPerSecond) {}

    float speed;

    void OnEnable() override { object.SetLocalRotation(0); }
    void Update() override { object.SetLocalRotation(object.LocalRotation() + speed * DeltaTime()); }
};

}  // namespace ember
