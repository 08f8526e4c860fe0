#pragma once

#include "battle/hero/player.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// Deals a hero's damage to whatever enters the trigger on its object. As it stands it is a hit-box on the hero;
/// kits override `Attack` to add marks and factors, and skill objects derive from it.
class PlayerAttack : public Component {
public:
    using AttackType = ember::AttackType;

    Ref<Player> p;  ///< A hit-box finds the hero among its parents.
    /// Unless `None`, each contact rolls `damage` and `isCrit` anew.
    AttackType type = AttackType::None;
    float damage = 0;
    bool isCrit = false;
    DamageState state = DamageState::None;
    float time = 0;
    float direction = 0;                ///< The effect's distance or share.
    EffectType effectType = kNoEffect;  ///< `None` shows the hero's own impact.
    CritBonus critBonus;                ///< Added to the hero's at each roll.

    /// Arms the next hits.
    void SetDamage(float amount, DamageState effect = DamageState::None, float seconds = 0, float directionOrValue = 0);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Deals `damage`, which an override may change first.
    virtual void Attack(Enemy& enemy, EffectType effect);
    /// A boss's summoned object takes the hero's plain damage, whatever the attack.
    virtual void AttackSummon(IEnemy& summon, EffectType effect);
    virtual void OnHitGround() {}

private:
    void CheckAT(Enemy& enemy, EffectType effect);
};

}  // namespace ember
