#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class Effect;

/// A bomb lobbed at the hero: it leaves level and falls onto a point a little above him.
class B6_NormalBoom final : public EnemyProjectile {
public:
    B6_NormalBoom();

    void OnInstance(float damage, Vec2 v);

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;
};

/// A mine laid on the ground. Stepped on, or left alone for `timeExist` seconds, it shrieks, then bursts.
class B6_Mine final : public EnemyHazard {
public:
    B6_Mine();

    float timeExist = 180;

    void OnInstance(float damage, bool isKnockback);
    void OnDisable() override { hideTween_.Kill(); }

protected:
    void OnHitHero(IHealth& victim) override;

private:
    void SetOff();
    void Explode();

    Ref<Effect> skeleAnim_;
    Tween hideTween_, fuse_;
    float damage_ = 0;
    bool isKnockBack_ = false;
};

/// A bomb that rolls and bounces toward the other side, and bursts on the hero or at its third touch of the ground.
class B6_Skill2Boom final : public EnemyProjectile {
public:
    B6_Skill2Boom();

    /// `direction` -1 rolls left, +1 right.
    void OnIntance(float damage, float direction);

    void OnCollisionEnter(Collider& other) override;

protected:
    void OnHitHero(IHealth& /*victim*/) override { Explode(); }
    void OnHitGround() override {}

private:
    void Explode();

    int count_ = 0;
};

/// A rocket falling from above the view onto a marked point.
class B6_TenLua final : public EnemyProjectile {
public:
    B6_TenLua();

    void OnInstance(float f);

protected:
    void OnHitHero(IHealth& /*victim*/) override { Explode(); }
    void OnHitGround() override { Explode(); }

private:
    void Explode();
};

}  // namespace ember
