#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// One of Vayne's arrows, each of which adds a stack to the mark of the enemy it hits. The combo's and R's shots (type
/// A) and Q's bolt (Q) are spent on the first enemy; E's stake (E) knocks the first enemy back and flies on, stunning
/// every one behind it. An arrow that carries W's bonus deals that much more to each enemy it hits; a critical hit
/// multiplies both the arrow's factor and the bonus.
class Vayne_Arrow final : public Projectile {
public:
    static constexpr float markShare = 0.35f;  ///< Of her damage, banked in the mark by each hit.
    static constexpr float knockBackSeconds = 2, stunSeconds = 1.5f;

    static Vayne_Arrow& Shoot(Player& vayne, AttackType type, Vec2 position, bool isAfterW);

    bool isAfterW = false;
    bool isKnockBack = false;  ///< The next enemy is knocked back.
    bool isStun = false;       ///< The next enemies are stunned.

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
};

}  // namespace ember
