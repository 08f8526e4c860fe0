#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class Effect;

/// All three of the bomber's bombs. Each flies the way an enemy of its X scale faces. A hero it touches takes the hit
/// itself, and the explosion is then only for show.
class E10_Boom final : public EnemyProjectile {
public:
    E10_Boom();

    /// A small bomb is thrown level and bursts where it lands. A big one is lobbed, and bounces once.
    void OnThrowBoom(bool isBigBoom, float damage, bool isMB);
    /// A big bomb that rolls along the ground until its fuse has burnt down.
    void OnInstance(float damage, bool isMB);

    void LateUpdate() override;

private:
    enum class Kind { Small, Bouncing, Rolling };

    void Launch(Kind kind, float damage, bool isMB, float size, Vec2 velocity);
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;
    void Roll();
    void ExplodeOnGround();
    void Explode(Vec2 point, float size, float damage);

    Ref<Effect> look_;
    Kind kind_ = Kind::Small;
    bool isMB_ = false;
    bool hasLanded_ = false;
};

/// Adds the templates of the bomb and its explosion.
void RegisterE10Bombs();

}  // namespace ember
