#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class B5_PlayAnimation;
class Effect;
class Player;

/// A crescent of embers that falls from above the boss, or, smaller, runs along the ground to one side. It hits once
/// and flies on.
class B5_SongNangLuong final : public EnemyProjectile {
public:
    B5_SongNangLuong();

    void OnInstance();
    /// 1 runs toward -x, -1 toward +x.
    void OnInstanceNgang(float direction);

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override {}

private:
    bool isCanAttack_ = false;
};

/// A hand of ash that sweeps in from the edge of the picture toward its boss. It seizes the first hero it meets and
/// drags them to the boss; anything else it touches is only stunned.
class B5_Hand final : public EnemyProjectile {
public:
    B5_Hand();

    void OnInstance(B5_PlayAnimation& boss, float direc);

    void Update() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override {}

private:
    void Grab(Player& hero);
    void OnFall();

    Ref<Effect> look_;
    Ref<B5_PlayAnimation> boss_;
    Ref<Player> held_;
    float direction_ = 1;
    bool isCheck_ = false, isCanAt_ = false;
};

/// Grows in the boss's hand, harmless, and is thrown at the ground under the hero, where it raises a pillar.
class B5_ThunderBall final : public EnemyProjectile {
public:
    B5_ThunderBall();

    void OnInstance(Vec2 direc, float size);
    void OnAttack();

protected:
    void OnHitHero(IHealth& /*victim*/) override {}
    void OnHitGround() override;

private:
    Vec2 direc_{0, -1};
    bool hasLanded_ = false;
};

/// A pillar of thunder that burns whoever stands in it, at most once each half second.
class B5_Thunder final : public AreaHazard {
public:
    B5_Thunder();

    void OnEnable() override;
};

/// Hangs beside the boss, harmless, until it dives; it bounces off the ground and climbs away. A hero it hits sees
/// less of the field for a while.
class B5_Raven final : public EnemyProjectile {
public:
    B5_Raven();

    void Appear();
    void Attack();

    float timeDecreaseVision = 2, sizeDescreaseVision = 2;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Vec2 DiveVelocity() const;

    Ref<Effect> look_;
    bool hasTurned_ = false;
};

}  // namespace ember
