#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// A small bullet that grows as it flies, the way an enemy of its X scale faces.
class E17_Missle final : public EnemyProjectile {
public:
    E17_Missle();

    void OnInstance(float damage, bool isMB);
};

/// A rocket that climbs harmlessly along a stored path, hangs there marking the ground at its target's feet, and
/// dives on the mark.
class E17_Rocket final : public EnemyProjectile {
public:
    /// The stored paths of a salvo. A rocket hangs a second longer than the one before it.
    static constexpr int kFirstPath = 2, kLastPath = 4;

    E17_Rocket();

    /// `direction` is 1 to the right; `index` names the path.
    void OnInstance(float direction, int index, Ref<Object> target, float damage, bool isMB);

    void Update() override;
    void LateUpdate() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Hang(int index);
    void TakeAim();
    void Dive();
    void Explode(Vec2 position, float damage);

    Ref<Object> target_;
    Ref<Object> mark_;
    Vec2 aim_{0, 0};
    bool isFollow_ = false;
};

}  // namespace ember
