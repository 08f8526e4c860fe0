#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// A burning arrow, which carries a part of its shooter's damage.
class E7_Arrow final : public EnemyProjectile {
public:
    E7_Arrow();

    /// It deals the shooter's damage divided by `heSo`.
    void OnInstance(Enemy& e, Vec2 direction, bool isMB, float heSo);
};

/// A rocket that deals double its shooter's damage.
class E7_TenLua final : public EnemyProjectile {
public:
    E7_TenLua();

    /// Arcs over and down in front of the shooter.
    void OnInstance(Enemy& e);
    void OnInstanceStraight(Enemy& e, Vec2 direction);
};

void RegisterE7Shots();

}  // namespace ember
