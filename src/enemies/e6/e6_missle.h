#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class Effect;

/// A thrown knife. It streaks through the air, and quivers where it sticks in the ground.
class E6_Missle final : public Enemy_Missle {
public:
    E6_Missle();

    void OnEnable() override;

protected:
    void OnHitGround() override;

private:
    Ref<Effect> look_;
};

}  // namespace ember
