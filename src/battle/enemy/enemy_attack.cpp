/*
 * Carries one blow from its arming to its victim. SetDamage stores what the blow does, and both
 * trigger events pass through TryHit, which spends the arming on the first victim found.
 */
#include "battle/enemy/enemy_attack.h"

#include "battle/enemy/enemy_hazard.h"
#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {

void EnemyAttack::SetDamage(float damage, DamageState state, float time, float directionOrValue, EffectType type,
                            float scalerDirection) {
    isCanAT = true;
    damage_ = damage;
    state_ = state;
    time_ = time;
    directionOrValue_ = directionOrValue;
    scalerDirection_ = scalerDirection;
    // The first effect given stays for later armings too, since the field is then no longer None.
    if (effectType == EffectType::None) effectType = type;
}

void EnemyAttack::OnTriggerEnter(Collider& other) {
    TryHit(other);
    if (!hitType || other.object.tag != Tags::GROUND) return;
    const Vec2 impact{object.Get<Collider>().Bounds().Center().x, Resolution::Ins->groundY};
    EnemyObjPooler::ins->GetObject(*hitType, impact).SetLocalScale(scaler);
}

void EnemyAttack::TryHit(Collider& other) {
    IHealth* victim = isCanAT ? VictimOf(other) : nullptr;
    if (!victim) return;
    // Disarmed before the damage is dealt, so that a contact arising from within that call cannot
    // spend the same arming twice.
    isCanAT = false;
    victim->TakenDamage(damage_, scalerDirection_, effectType, false, state_, time_, directionOrValue_);
}

}  // namespace ember
