#pragma once

#include "battle/fighter/health.h"
#include "core/pools/pool_key_types.h"
#include "engine/physics/collider.h"

namespace ember {

class Enemy;

/// The hero or turret that a collider belongs to, if any.
IHealth* VictimOf(const Collider& collider);

/// One tick of a flame, ray or patch. It opens the victim's half-second get-hit window and skips one whose window is
/// open, so it may be called every step.
void AreaHit(IHealth& victim, float damage, EffectType effect = kNoEffect);

/// Gives a hazard's object the trigger that meets heroes, turrets and the ground.
Collider& AddHazardTrigger(Object& object, Shape shape);

/// Anything that an enemy leaves on the field to do harm. As it stands it hits whoever enters its trigger.
/// Each showing starts it afresh, with no damage and no caster.
class EnemyHazard : public Component {
public:
    // What its hits carry.
    EffectType effect = kNoEffect;
    DamageState state = DamageState::None;
    float time = 0;
    float directionOrValue = 0;

    void SetDamage(float damage);
    /// Deals `factor` times the caster's damage at the moment of a hit, or its last if it is gone by then.
    void SetCaster(Enemy& caster, float factor = 1);
    float Damage() const { return damage_; }

    void OnEnable() override { SetDamage(0); }
    void LateUpdate() override { ReadCaster(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    virtual void OnHitHero(IHealth& victim) { Strike(victim); }
    /// Every step in which the victim stays inside.
    virtual void OnHeroInside(IHealth& /*victim*/) {}
    virtual void OnHitGround() {}

    /// Does nothing without damage, as for an explosion that is only for show.
    void Strike(IHealth& victim) const;

private:
    void ReadCaster();

    Ref<Enemy> caster_;
    float factor_ = 1;
    float damage_ = 0;
};

/// An explosion's hit-box: one hit for each entry, while it is still bursting.
class Enemy_Exp final : public EnemyHazard {
public:
    /// The smoke that follows is harmless.
    float burstSeconds = 0.25f;

    void OnEnable() override;
};

/// A flame, ray or patch: whoever stays inside takes an `AreaHit` while `isCanAttack`.
class AreaHazard : public EnemyHazard {
public:
    bool isCanAttack = true;

protected:
    void OnHitHero(IHealth& victim) override { OnHeroInside(victim); }
    void OnHeroInside(IHealth& victim) override;
};

}  // namespace ember
