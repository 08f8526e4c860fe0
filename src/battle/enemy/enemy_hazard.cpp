/*
 * Turns the contacts of harmful things on the field into hits or ground reactions. Entering and
 * staying lead to separate hooks, which the subclasses override, and VictimOf decides who can be
 * hurt. Damage is either a fixed figure or follows a caster, read again in each LateUpdate.
 */
#include "battle/enemy/enemy_hazard.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"

namespace ember {
namespace {

constexpr float kGetHitWindow = 0.5f;

}  // namespace

IHealth* VictimOf(const Collider& collider) {
    return collider.object.tag == Tags::PLAYER ? collider.object.FindInParents<IHealth>() : nullptr;
}

void AreaHit(IHealth& victim, float damage, EffectType effect) {
    if (!victim.GetAlphaStatus()) victim.TakenDamage(damage, 1, effect, false, DamageState::AlphaState, kGetHitWindow);
}

Collider& AddHazardTrigger(Object& object, Shape shape) {
    return object.Add<Collider>(Collider::Trigger, shape, Layers::kEnemyAttack, Layers::kPlayer | Layers::kGround);
}

void EnemyHazard::SetDamage(float damage) {
    caster_ = nullptr;
    damage_ = damage;
}

void EnemyHazard::SetCaster(Enemy& caster, float factor) {
    caster_ = caster;
    factor_ = factor;
    damage_ = caster.status.damage * factor;
}

// Passing the current damage back to SetDamage drops the caster but keeps the last figure: a
// caster with damage 20 and factor 0.5 leaves 10 behind.
void EnemyHazard::ReadCaster() {
    // Forgotten for good, because a pooled caster comes back as another enemy.
    if (!caster_ || caster_->isDeath || !caster_->object.IsActive()) return SetDamage(damage_);
    SetCaster(*caster_, factor_);
}

void EnemyHazard::Strike(IHealth& victim) const {
    if (damage_ > 0) victim.TakenDamage(damage_, 1, effect, false, state, time, directionOrValue);
}

void EnemyHazard::OnTriggerEnter(Collider& other) {
    if (IHealth* victim = VictimOf(other)) {
        OnHitHero(*victim);
    } else if (other.object.tag == Tags::GROUND) {
        OnHitGround();
    }
}

void EnemyHazard::OnTriggerStay(Collider& other) {
    if (IHealth* victim = VictimOf(other)) OnHeroInside(*victim);
}

void Enemy_Exp::OnEnable() {
    // This clears damage and caster, so they must be set after the explosion is shown, not before.
    EnemyHazard::OnEnable();
    // SetDamage also drops the caster. Otherwise the next ReadCaster would bring the damage back.
    Invoke(burstSeconds, [this] { SetDamage(0); });
}

void AreaHazard::OnHeroInside(IHealth& victim) {
    if (isCanAttack) AreaHit(victim, Damage(), effect);
}

}  // namespace ember
