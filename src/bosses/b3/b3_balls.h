#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// An ember of the splitting throw. A large one is held up by the boss while it shrinks, then thrown; where it lands
/// or strikes, it splits into two small ones that slow the hero they hit.
class B3_Skill3Bullet final : public EnemyProjectile {
public:
    explicit B3_Skill3Bullet(bool isFirst);

    /// Seconds a large ember takes to shrink from 5 to 1.
    float speedScale = 6;

    /// Held, harmless, at that offset from `anchor` until thrown.
    void SetFirst(Object& anchor, Vec2 offset);
    /// Thrown up and outward: `direc` is the horizontal part against a vertical 3.5.
    void OnInstance(float direc);
    void OnInstanceSecond(Vec2 direc);

    bool IsFirst() const { return isFirst_; }
    void Update() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Split();
    void InstanceObj(Vec2 direc);

    Ref<Object> anchor_;
    Vec2 offset_{0, 0};
    bool isFirst_;
};

/// The ult: a ball of fire that flies straight, stuns the hero it hits, and bursts on the ground.
class B3_Bullet final : public EnemyProjectile {
public:
    B3_Bullet();

    void OnInstanceUlt(Vec2 direction);
    void OnDisable() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Explode(Vec2 at);
};

}  // namespace ember
