#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// Fiora's sword, for the combo, Q and W alike. It deals her plain damage, whatever the move; on a marked enemy it
/// spends the mark for more, and heals her a little.
class Fiora_Attack final : public PlayerAttack {
public:
    static constexpr float kMarkFactor = 1.2f;
    static constexpr float kMarkHeal = 0.005f;  ///< Of her greatest health.

    int hits = 0;  ///< Counted for the driver, who clears it.

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// E's slash: it flies through everything. The first slows what it cuts, the second cuts twice as deep, and a
/// critical one cuts deeper than her sword's.
class Fiora_Skill3 final : public Projectile {
public:
    static constexpr float kCritBonus = 2;  ///< Her sword's critical hit adds 1 to its factor.
    static constexpr float kSecondFactor = 2;
    static constexpr float kSlowSeconds = 3.5f, kSlowShare = 0.5f;

    /// The first slash or the second.
    void SetUp(bool isFirst);

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void OnHitGround() override {}

    bool isSlowSkill = false;
};

/// R's circle: while she stands in it, it heals her a share of her health twice a second. Nobody else.
class Fiora_Skill4 final : public SkillObject {
public:
    static constexpr float kHealShare = 0.01f, kHealInterval = 0.5f;
    static constexpr float kSeconds = 4;  ///< With its fade.

    void OnInstance(Player& hero) override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine HealTimer();

    bool isCanAddHealth = false;
};

}  // namespace ember
