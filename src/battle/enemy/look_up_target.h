#pragma once

#include "battle/enemy/enemy_hazard.h"

namespace ember {

/// A small ball that a larger shot carries: it swells as it goes and drifts away from its `target`, the heart of
/// what carries it, so that a cluster spreads in flight. It hurts at its first touch of a hero and ends there, or on
/// the ground.
class LookUpTarget final : public EnemyHazard {
public:
    /// The size it starts from at each launch.
    static constexpr float kStartScale = 0.5f;

    LookUpTarget();

    Ref<Object> target;
    float moveSpeed = 0.5f;
    /// Growth of its scale a second; faster in boss mode.
    float scalerSpeed = 0.6f;

    /// Back to its place in what carries it, small again, with that damage.
    void OnInstance(float damage);

    void OnCreate() override { place_ = object.LocalPosition(); }
    void Update() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Vec2 place_{0, 0};
    float growth_ = 0;
};

}  // namespace ember
