#pragma once

#include <vector>

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class Katarina_PlayAnimation;

/// One of Kataria's daggers: thrown by Q through up to three enemies, or tossed up by W, it falls, sticks in the
/// ground and glows there until she walks over it, blinks to it, or it fades.
class Katarina_Knife final : public SkillObject {
public:
    static constexpr int kMostHits = 3;
    static constexpr float kReachToNext = 3.5f;  ///< A thrown dagger flies on only to an enemy this near ahead.
    float timeOnPassive = 4;                     ///< On the ground, and the longest a thrown dagger flies unhindered.
    float onQSpeed = 15, onWSpeed = 15;

    // Its three triggers: enemies in flight, its owner's feet on the ground, and the ground.
    Ref<Collider> col_HitEnemy, col_HitPlayer, col_HitGround;
    Ref<Object> blade;  ///< The picture, which spins in flight.
    Ref<Object> glow;   ///< Shown while it lies on the ground.
    Ref<Object> trail;  ///< Shown while it flies.

    /// Q: flies straight the way `direction` says.
    void OnPlayQ(Katarina_PlayAnimation& kata, float direction);
    /// W: flies straight up and comes down beside her.
    void OnThrowNewKnife(Katarina_PlayAnimation& kata);
    /// Gone from the field and from her list.
    void HideKnife();

    bool IsOnTheGround() const { return col_HitPlayer->Enabled(); }
    int checkCount = 0;  ///< Enemies hit in this flight.

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void OnHitGround() override;

    void Launch(Katarina_PlayAnimation& kata, Vec2 velocity, float gravityScale);
    void StartFlightLimit();
    /// Pops up and falls, no longer hurting.
    void FallOver();
    void TryPickUp(const Collider& feet);

    Ref<Katarina_PlayAnimation> kata_;
    std::vector<Ref<Enemy>> ignoreEnemies_;
    Tween flight_;
    Vec2 velocity_{0, 0};
    float gravity_ = 0;
    float direction_ = 1;
};

/// A dagger of W's rain: falls straight down through every enemy below it and sticks in the ground for a moment.
class Katarina_Missle final : public Projectile {
public:
    static constexpr float kSpeed = 10;

    void OnInstance(Player& hero) override;

private:
    void OnHitGround() override;
};

}  // namespace ember
