#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// A shot of the magazine. It stops at the first enemy; the fourth is bigger and hits harder.
class Jhin_Bullet final : public Projectile {
public:
    static constexpr float kLastShotFactor = 1.5f;

    static Jhin_Bullet& Shoot(Player& jhin, Vec2 muzzle, bool isLast);

    bool isLast = false;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// W's shot: flies along the laser through every enemy on it.
class Jhin_Skill2 final : public Projectile {
public:
    static Jhin_Skill2& Shoot(Player& jhin, Vec2 muzzle);
};

/// One of R's shots: harmless in flight, it bursts where it meets the ground.
class Jhin_Skill4 final : public Projectile {
public:
    static Jhin_Skill4& Shoot(Player& jhin, Vec2 muzzle, float degrees);

private:
    void Attack(Enemy& /*enemy*/, EffectType /*effect*/) override {}
    void AttackSummon(IEnemy& /*summon*/, EffectType /*effect*/) override {}
    void OnHitGround() override;
};

}  // namespace ember
