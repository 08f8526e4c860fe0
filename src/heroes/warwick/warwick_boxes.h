#pragma once

#include <functional>
#include <vector>

#include "battle/hero/player_attack.h"

namespace ember {

class Effect;

/// One of the combo's two claw boxes. The first hit it lands after the combo's third swing feeds Warwick a little.
class Warwick_Attack final : public PlayerAttack {
public:
    static constexpr float kHealShare = 0.005f, kThirdHitHealShareOnW = 0.01f;

    bool isAttack3 = false;  ///< Set by the third swing; its next hit heals, then clears it.
    bool isOnW = false;      ///< A template may make every hit heal.

    void SetAttack3(bool isAttack) { isAttack3 = isAttack; }

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

/// Q's bite, which the rig opens for the lunge. Each enemy is bitten once a cast, and each bite heals.
class Warwick_Skill1 final : public PlayerAttack {
public:
    static constexpr float kHealShare = 0.125f;

    /// A fresh cast: nobody has been bitten yet.
    void SetCollider(bool isEnable);
    void CloseBox() { SetCollider(false); }

private:
    void Attack(Enemy& enemy, EffectType effect) override;

    std::vector<Ref<Enemy>> enemyIDs_;
};

/// A box with a trigger of its own, which the kit opens and closes.
class Warwick_Trigger : public PlayerAttack {
public:
    Ref<Collider> col;

    void OnCreate() override;
};

/// E's wave: it gathers around Warwick while his guard holds, then bursts and knocks back all it meets.
class Warwick_Skill3 final : public Warwick_Trigger {
public:
    static constexpr float kChargeSeconds = 0.7f;
    static constexpr float kWaveDelay = 0.06f, kWaveSeconds = 0.2f;
    static constexpr float kKnockSeconds = 0.3f, kKnockMin = 1.5f, kKnockMax = 2.5f;

    Ref<Object> particles;            ///< The charge.
    Ref<Object> circleWave;           ///< The burst.
    std::function<void()> onRelease;  ///< The charge has ended: the guard with it.

    void SetUp();
    /// Ends the wave at once, wherever it is.
    void Cancel();

private:
    void Release();
    void Attack(Enemy& enemy, EffectType effect) override;

    std::vector<Ref<Enemy>> enemyIDs_;
};

/// R's grab box. It carries the enemies it meets along the dash, stunned, and then drains them.
class Warwick_Skill4 final : public Warwick_Trigger {
public:
    static constexpr float kGrabStunSeconds = 1.8f;
    static constexpr float kHealShare = 0.05f;

    float timeAttack = 1.5f;  ///< How long the drain lasts.
    float timeBWAT = 0.2f;    ///< Between its ticks.

    /// Opens the box for a fresh dash, or closes it.
    void SetUpBox(bool isActive);
    /// The dash is over: lets the enemies go where they are and starts the drain.
    void SetEndMove();
    /// Lets every enemy go and stops the drain: the dash or the drain was cut.
    void Release();
    /// The enemies taken in this cast that are still in play.
    std::vector<Enemy*> Grabbed() const;

    void LateUpdate() override;
    void OnDisable() override { Release(); }

private:
    struct Grab {
        Ref<Enemy> enemy;
        float offset;  ///< Along x, from the box.
    };

    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    Routine Drain();
    /// Forgets those who have died or left the field, so that a pool's next use of them is never touched.
    void Prune();

    std::vector<Grab> es_;
    bool isCarrying_ = false;
    RoutineHandle ct_;
};

}  // namespace ember
