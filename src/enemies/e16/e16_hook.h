#pragma once

#include "enemies/muzzle.h"
#include "engine/scene/component.h"

namespace ember {

class LineRenderer;

/// The saw robot's grapnel and its chain. It is the robot's child, so that the two leave the field together, but once
/// thrown it keeps its own place in the world. Hiding it reels it in.
class E16_Hook final : public Component {
public:
    explicit E16_Hook(const Muzzle& launcher);

    /// Flies out along the launcher and turns upright, then calls `onFast`.
    void Throw(Action onFast);

    void LateUpdate() override;
    void OnDisable() override { CancelTimers(); }

private:
    Muzzle launcher_;
    Ref<LineRenderer> line_;
    Vec2 position_{0, 0};
};

}  // namespace ember
