/*
 * Turns trigger contacts into damage by the tag of what was touched. An enemy goes through
 * CheckAT, which may roll the damage, and then through the overridable Attack; summons and ground
 * have hooks of their own.
 */
#include "battle/hero/player_attack.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"

namespace ember {

void PlayerAttack::OnCreate() {
    if (!p) p = object.FindInParents<Player>();
}

void PlayerAttack::SetDamage(float amount, DamageState effect, float seconds, float directionOrValue) {
    damage = amount;
    state = effect;
    time = seconds;
    direction = directionOrValue;
}

void PlayerAttack::OnTriggerEnter(Collider& other) {
    // A skill object may outlive the hero who cast it, and is harmless then.
    if (!p) return;
    const EffectType effect = effectType == EffectType::None ? p->impact : effectType;
    if (other.object.tag == Tags::ENEMY) {
        if (Enemy* enemy = other.object.FindInParents<Enemy>()) CheckAT(*enemy, effect);
    } else if (other.object.tag == Tags::U_SUNG) {
        AttackSummon(other.object.Get<IEnemy>(), effect);
    } else if (other.object.tag == Tags::GROUND) {
        OnHitGround();
    }
}

void PlayerAttack::CheckAT(Enemy& enemy, EffectType effect) {
    // Without a type, the amount armed by SetDamage and any isCrit set beforehand go out as they
    // are.
    if (type != AttackType::None) {
        const HitRoll hit = p->Roll(type, critBonus);
        damage = hit.damage;
        isCrit = hit.isCrit;
    }
    Attack(enemy, effect);
    // A critical flag serves one contact only, so it cannot mark the next hit; damage keeps its
    // last value.
    isCrit = false;
}

void PlayerAttack::Attack(Enemy& enemy, EffectType effect) {
    enemy.TakenDamage(damage, 1, effect, isCrit, state, time, direction);
}

void PlayerAttack::AttackSummon(IEnemy& summon, EffectType effect) { summon.TakenDamage(p->status.damage, effect); }

}  // namespace ember
