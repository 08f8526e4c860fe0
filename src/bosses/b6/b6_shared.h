#pragma once

#include <optional>

#include "battle/enemy/enemy_hazard.h"

namespace ember {

/// The explosion of B6's mines, bombs and rockets, which B7's pets and B9's bombs and turret share. It lasts as long
/// as its look; each way of arming it says what a hero caught in it suffers, and for how long it can hit.
class B6_Skill1Exp final : public EnemyHazard {
public:
    explicit B6_Skill1Exp(const char* look);

    /// Knocks a hero caught in its first 0.3 s back, or else throws him.
    void SetUp(float damage, bool isKnockBack);
    /// A plain hit on a hero who walks in while it lasts.
    void SetUpUlt(float damage);
    /// A 3-second stun on a hero caught in its first 0.2 s.
    void SetStun(float damage);
    /// A plain hit at every contact while it is shown.
    void SetUp(float damage);

protected:
    void OnHitHero(IHealth& victim) override;

private:
    /// Arms it, with a window that closes after `seconds` if there are any.
    void Arm(float damage, std::optional<float> seconds);

    Tween hideTween_;
    bool isKnockBack_ = false;
    bool isUlt_ = false;
    bool isCanAT_ = false;
    bool isStun_ = false;
    bool isNormal_ = false;
};

/// A seal on the ground: a hero who stands in it cannot start a skill. As it closes it bites whoever it catches, if
/// it was given damage. Its look ends it.
class B6_KhoaSkillGround final : public EnemyHazard {
public:
    B6_KhoaSkillGround();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnHitHero(IHealth& victim) override;

private:
    bool isBiting_ = false;
};

/// The templates of the explosion and the lock zone.
void RegisterB6Shared();

}  // namespace ember
