#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// One of Ashe's arrows. All of them slow; its `type` says how fast it flies, what it deals and whether it pierces.
class Ashe_Missle final : public Projectile {
public:
    /// Shoots an arrow of any type but R. `degrees` is its climb, as for `Cast`.
    static Ashe_Missle& Shoot(Player& ashe, AttackType type, Vec2 position, float degrees = 0);
    /// The same for a fan: `place` counts from its middle arrow, to either side, and gives the arrow its look.
    static Ashe_Missle& ShootInFan(Player& ashe, AttackType type, Vec2 position, float degrees, int place);
    /// Shoots R's arrow, which leaves an ice field on the first enemy it meets.
    static void ShootGreatArrow(Player& ashe, Vec2 position);

private:
    static Ashe_Missle& Launch(PlayerCompositeType key, Player& ashe, AttackType type, Vec2 position, float degrees);

    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    void OnHitGround() override;
};

}  // namespace ember
