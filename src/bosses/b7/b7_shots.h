#pragma once

#include <vector>

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class LookUpTarget;

/// A meteor that rests where it was called up, glowing, until its launch along its own right axis.
class B7_NormalThienThach final : public EnemyProjectile {
public:
    B7_NormalThienThach();

    void OnEnable() override;
    /// Away along its right axis.
    void Attack() { Fly(object.Right() * speed); }

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Impact(Vec2 at);
};

/// One bullet of the fan. It passes through the hero it hits and bursts a moment after touching the ground.
class B7_Skill1Bullet final : public EnemyProjectile {
public:
    B7_Skill1Bullet();

    void OnInstance();

protected:
    void OnHitHero(IHealth& victim) override { Strike(victim); }
    void OnHitGround() override;

private:
    Tween hideTween_;
};

/// A large ball that carries a cluster of small ones. It hurts nobody itself; its small balls, spreading and swelling
/// as it flies, do.
class B7_MagicBall final : public EnemyProjectile {
public:
    B7_MagicBall();

    std::vector<Ref<LookUpTarget>> balls;

    void OnInstance(float damage, Vec2 direction);

protected:
    void OnHitHero(IHealth& /*victim*/) override {}
};

}  // namespace ember
