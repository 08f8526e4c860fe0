#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// A cannon ball, which flies the way an enemy of its X scale faces. A skill's is larger and bursts on the ground too.
class E9_Bullet final : public EnemyProjectile {
public:
    explicit E9_Bullet(bool isUltBullet);

    /// Level and short-lived. A skill's ball knocks its victim back.
    void OnInstance(float damage, bool isMB);
    /// In a low arc, until it strikes something. It deals a third of `damage`.
    void OnInstanceParabal(float damage, bool isMB);

private:
    /// Sets the size and gives the direction along x.
    float Load(bool isMB);

    const bool isUltBullet_;
};

}  // namespace ember
