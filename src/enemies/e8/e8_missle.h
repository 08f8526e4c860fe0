#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

/// A missile that flies level, through the ground if need be. The spinning kind knocks its victim back.
class E8_Missle final : public EnemyProjectile {
public:
    explicit E8_Missle(bool isUlt);

    /// Flies the way an enemy of its X scale faces.
    void OnInstance(float damage, bool isMB);

private:
    const bool isUlt_;
};

}  // namespace ember
