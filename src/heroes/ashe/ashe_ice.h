#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// E's bird: flies straight on, touching nothing, and bursts into ice.
class Ashe_BlueBird final : public Projectile {
public:
    void OnInstance(Player& hero) override;

private:
    void Burst();
};

/// The bird's burst, which rains seven arrows from above itself.
class Ashe_IceExp final : public SkillObject {
public:
    void OnInstance(Player& hero) override;

private:
    Routine Rain();
};

/// The ice field of R's arrow: freezes every enemy in it.
class Ashe_BigIceExp final : public AreaStrike {
public:
    void OnInstance(Player& hero) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
};

}  // namespace ember
