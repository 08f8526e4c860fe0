#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class Effect;

/// One of Lucian's bolts: the combo's and the follow-up's (type A), Q's point-blank blast, which pierces what is
/// within a short reach (Q), and the barrage's (R). A bolt is spent on its first enemy and flies past summoned objects.
class LucianMissle final : public Projectile {
public:
    static constexpr float scalerUlt = 1.3f;  ///< A barrage bolt is this much longer.

    static LucianMissle& Shoot(Player& lucian, AttackType type, Vec2 position);

    bool IsUltMissle() const { return type == AttackType::R; }

private:
    void AttackSummon(IEnemy& summon, EffectType effect) override;
};

/// W's comet: flies slowly until it meets an enemy, or for `time` seconds, then bursts where it is. The burst hits each
/// enemy that is in it or walks into it until it fades, the first one too.
class Lucian_WMissle final : public Projectile {
public:
    float moveSpeed = 5;
    float time = 1;                 ///< Of flight before it bursts by itself.
    Ref<Collider> col_In, col_Out;  ///< The comet's, and the burst's.

    void OnInstance(Player& hero) override;
    void OnBoom();

    bool IsFlying() const { return isFirstCollider_; }

    void OnCreate() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    void OnHitGround() override {}

    Ref<Effect> look_;
    Tween t_;
    bool isFirstCollider_ = false;
};

}  // namespace ember
