#pragma once

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class Yasuo_PlayAnimation;

/// His sword cuts more often and more deeply than other heroes' do.
inline constexpr CritBonus kYasuoSword{0.3f, 0.3f};

/// Yasuo's hit-boxes. The stab and the slash gain a stack on their first hit, and the slash knocks up once two are
/// ready.
class Yasuo_Attack final : public PlayerAttack {
public:
    static constexpr float kKnockUpSeconds = 1;

    int count = 0;          ///< Not 0: a box of the combo deals Q's damage.
    bool isThrown = false;  ///< The slash knocks up.

    void OnCreate() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    /// Rolls Q's damage anew, with his sword's bonus.
    void Q_Attack();
    Yasuo_PlayAnimation& Driver() const;
};

/// The tornado of the third Q: it flies through everything, and knocks up each enemy that it passes.
class Yasuo_Tornado final : public Projectile {
public:
    void OnCreate() override;

private:
    void OnHitGround() override {}
};

/// The wind wall: it rises, drifts a little forward, stands for `timeExist` seconds and falls. Enemy shots that touch
/// it vanish; enemies pass through it.
class Yasuo_WinWall final : public Component {
public:
    static constexpr float kRiseSeconds = 0.2f, kFallSeconds = 0.25f;
    static constexpr float kDrift = 0.4f, kDriftSeconds = 1.8f;
    static constexpr float kFlat = 0.05f;  ///< Its height, as a share, before it rises and after it falls.

    float timeExist = 3;

    void OnInstance(float facing);
    void OnTriggerEnter(Collider& other) override;

private:
    void PlayQuit();

    Tween moveTween_;
    Tween rise_;
};

}  // namespace ember
