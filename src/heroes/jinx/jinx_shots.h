#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// A shot of the gun, single or of the minigun: it stops in the first enemy, and flies on past a summoned object.
class JinX_Bullet final : public Projectile {
public:
    static JinX_Bullet& Shoot(Player& jinx, Vec2 muzzle);

private:
    void AttackSummon(IEnemy& summon, EffectType effect) override;
};

/// W's shot: it passes through every enemy, slowing each, and only time ends it.
class JinX_Skill2Bullet final : public Projectile {
public:
    static constexpr float kSlowShare = 0.5f, kSlowSeconds = 2;

    void OnInstance(Player& hero) override;

private:
    void OnHitGround() override {}
};

/// A rocket that bursts on the first enemy or on the ground and hits every enemy near the burst, each with a roll
/// of its own. Q's rockets arc under gravity, turning along their path; R's flies straight, puffing smoke, until it
/// meets something or its time runs out.
class JinX_Rocket final : public Projectile {
public:
    static constexpr float kGravity = 18;
    static constexpr float kSpeedPerRocket = 1.3f;  ///< Each later rocket of Q leaves faster, as well as steeper.

    float rangeUltAT = 1;            ///< Of the burst.
    float timeToSpawnDecor = 0.05f;  ///< Between puffs of R's smoke.
    EffectType burst = kNoEffect;
    float headAhead = 0;  ///< Where the burst is, ahead of the object's origin.

    /// Q's rocket number `count`, from 1, launched along its right axis.
    void OnInstanceSkill1(Player& hero, int count);
    /// R's rocket.
    void OnInstance(Player& hero) override;

    void Update() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& /*summon*/, EffectType /*effect*/) override {}
    void OnHitGround() override { Explode(); }

    void Explode();
    Routine SpawnDecor();

    Vec2 velocity_{};
    bool isSkill1_ = false;
    bool isCanAttack_ = false;
};

}  // namespace ember
