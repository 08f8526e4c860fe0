#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class Effect;

/// A bolt of the aimed arm: it flies straight on and bursts on the hero or the ground.
class B8_NormalBullet final : public EnemyProjectile {
public:
    B8_NormalBullet();

    /// Leaves along its own right axis.
    void OnInstance();
};

/// A ball of frost that forms at an edge of the field and rolls to the other, growing as it goes. It slows the hero
/// at every touch and rolls on.
class B8_Skill1 final : public EnemyHazard {
public:
    B8_Skill1();

    void OnInstance();
    void Update() override;

    bool IsRolling() const { return isMove_; }

protected:
    void OnHitHero(IHealth& victim) override;

private:
    Ref<Effect> look_;
    Ref<Object> spin_;
    float direction_ = 1;
    bool isMove_ = false;
};

/// A shard of the rain. Falling, it hits once; landed, it sinks, harmless, and fades. A mark on the ground shows where
/// it will fall.
class B8_Skill2Bullet final : public EnemyProjectile {
public:
    B8_Skill2Bullet();

    void OnInstance();
    void LateUpdate() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Ref<Effect> look_, mark_;
    Tween hideTween_;
    bool isCanAt_ = false;
};

/// The sealing orb: formed in the boss's hand, lobbed at the hero, and on landing a lock zone in which no skill can be
/// started, for `timeExist` seconds.
class B8_KhoaSkillBall final : public EnemyProjectile {
public:
    B8_KhoaSkillBall();

    void OnInstance();
    /// Throws it to fall on `point`; a ball that has landed already stays where it is.
    void Attack(Vec2 point);
    bool IsOnFlyBall() const { return isOnFlyBall_; }

    void OnDisable() override;

protected:
    void OnHitHero(IHealth& victim) override { Land(&victim); }
    void OnHitGround() override { Land(nullptr); }

private:
    void Land(IHealth* victim);
    void OpenZone();

    Ref<Effect> look_;
    Ref<Object> zone_;
    Tween hideTween_;
    bool isOnFlyBall_ = false;
};

/// An ice spear that grows out of the ground: a crack first, then the spear, which hits at every new touch until it
/// withdraws.
class B8_IceSpear final : public EnemyHazard {
public:
    B8_IceSpear();

    void OnInstance();

protected:
    void OnHitHero(IHealth& victim) override;

private:
    void StrikeUp();

    Ref<Effect> look_;
    Ref<Collider> col_;
};

}  // namespace ember
