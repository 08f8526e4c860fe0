#pragma once

#include "battle/enemy/enemy_projectile.h"
#include "bosses/boss_wait.h"

namespace ember {

class Effect;

/// The seal on the ground that announces one falling sword. It has no trigger, and only carries the sword's damage.
class B1_Warning final : public EnemyHazard {
public:
    B1_Warning();

    void OnInstance(Enemy& boss, float factor);
};

/// Falls from above the view, through any hero, and stands in the ground until it fades.
class B1_Sword final : public EnemyProjectile {
public:
    B1_Sword();

    void OnEnable() override;

protected:
    void OnHitHero(IHealth& victim) override { Strike(victim); }
    void OnHitGround() override;

private:
    Ref<Effect> look_;
};

/// Crosses the field at knee height, ever faster. It is no bullet that a hero could destroy, for its boss waits on it.
class B1_YellowSword final : public EnemyHazard {
public:
    B1_YellowSword();

    /// Flies toward that side. At the end of its flight it tells whoever waits on it.
    void OnInstance(float direction, BossWait waiting);

protected:
    void OnHitHero(IHealth& victim) override;
};

}  // namespace ember
