#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// The thunder caster's ray. Its clip marks the ground, opens and closes the window in which it hurts, and ends it.
class E13_LightRay final : public AreaHazard {
public:
    E13_LightRay();

    void OnEnable() override;
};

/// The thunder caster's ball. It passes through whom it hits, and ploughs on along the ground once it is down.
class E13_MagicBall final : public EnemyProjectile {
public:
    E13_MagicBall();

    void OnAttack(Vec2 direction) { Fly(direction * speed); }

private:
    void OnHitHero(IHealth& victim) override { Strike(victim); }
    void OnHitGround() override;
};

/// Adds the templates of the two above.
void RegisterE13Spells();

}  // namespace ember
