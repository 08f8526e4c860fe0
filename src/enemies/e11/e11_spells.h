#pragma once

#include "battle/enemy/enemy_projectile.h"
#include "battle/fighter/stat.h"

namespace ember {

class Effect;
class Player;

/// The laser caster's magic bomb: a steep lob that leaves a burning or a weakening patch where it comes down.
class E11_Bulelt final : public EnemyProjectile {
public:
    E11_Bulelt();

    void OnInstanceNormalBullet(float damage, bool isMB);

private:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override { LayPatch(); }
    void LayPatch();
};

/// A patch on the ground that burns or weakens the hero who stands in it. Turrets are spared.
class E11_MagicGround final : public EnemyHazard {
public:
    explicit E11_MagicGround(bool weakens);

    /// Spreads, lasts that many real seconds and shrinks away.
    void Spread(float seconds);

    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { Release(); }

private:
    void OnHitHero(IHealth& victim) override { OnHeroInside(victim); }
    void OnHeroInside(IHealth& victim) override;
    void Release();

    const bool isAbateDamage;
    Ref<Player> weakened_;
    Stat::FactorId weakness_{};
};

/// The energy ball: it grows as it drifts forward, shoving the hero along before it, and then blinks out.
class E11_UltSkill final : public EnemyProjectile {
public:
    E11_UltSkill();

    void OnInstance(Enemy& caster, bool isMB);

private:
    void OnHitHero(IHealth& victim) override { OnHeroInside(victim); }
    void OnHeroInside(IHealth& victim) override;
    Routine BlinkOut();

    Ref<Effect> look_;
};

/// Adds the templates of the three above.
void RegisterE11Spells();

}  // namespace ember
