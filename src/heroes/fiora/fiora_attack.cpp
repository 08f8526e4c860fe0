/*
 * Works out what Fiora's blows deal and what her circle heals. The sword changes its damage before
 * handing over to the base attack, the slash computes its own for each enemy, and the circle pairs
 * a timer with a trigger callback through one flag.
 */
#include "heroes/fiora/fiora_attack.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_marks.h"
#include "battle/hero/player_play_animation.h"
#include "core/helpers/game_helper.h"
#include "core/pools/effect_type.h"
#include "engine/render/effect.h"

namespace ember {

void Fiora_Attack::Attack(Enemy& enemy, EffectType effect) {
    if (enemy.marks->isHasImprint) {
        enemy.marks->DelFioraImprint();
        p->AddHealth(kMarkHeal * p->status.maxHealth);
        damage *= kMarkFactor;
        p->driver->ShowKitEffect("vital_struck", enemy.hitPoint->Position());
    }
    // Fiora_PlayAnimation::EndLunge reads this on Q's box.
    ++hits;
    PlayerAttack::Attack(enemy, effect);
}

void Fiora_Skill3::SetUp(bool isFirst) {
    isSlowSkill = isFirst;
    pierces = true;
    effectType = EffectType::Fiora_SkillEImpact;
    if (isFirst) {
        // The damage is 0 here because Attack sets it on each hit.
        SetDamage(0, DamageState::AbateSpeed, kSlowSeconds, kSlowShare);
    } else {
        SetDamage(0);
    }
    object.Get<Effect>().Play(isFirst ? "heroes/fiora/fiora#crescent" : "heroes/fiora/fiora#twin_crescent");
}

void Fiora_Skill3::Attack(Enemy& enemy, EffectType effect) {
    // Rolled anew for each enemy cut. With damage 100 and critDamage 0.5, a critical second slash
    // deals 100 * 2.5 * 2 = 500.
    isCrit = GameHelper::IsCrit(p->status.crit);
    const float factor = isCrit ? p->status.critDamage + kCritBonus : 1;
    damage = p->status.damage * factor * (isSlowSkill ? 1 : kSecondFactor);
    Projectile::Attack(enemy, effect);
}

void Fiora_Skill4::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    StartRoutine(HealTimer());
}

Routine Fiora_Skill4::HealTimer() {
    while (true) {
        // A flag, not a count: time spent outside saves up one heal at most, given as soon as she
        // steps in.
        isCanAddHealth = true;
        co_await Seconds{kHealInterval};
    }
}

void Fiora_Skill4::OnTriggerStay(Collider& other) {
    // Turrets and the partner stand on the same layer.
    if (!isCanAddHealth || !p || &other.object != &p->object || p->isDeath) return;
    isCanAddHealth = false;
    p->AddHealth(kHealShare * p->status.maxHealth);
    p->driver->ShowKitEffect("mend", p->object.Position());
}

}  // namespace ember
