#pragma once

#include "battle/enemy/enemy_projectile.h"

namespace ember {

class Effect;

/// The reaper's thrown scythe: it flies out, hovers and comes back, unless it hits someone on the way.
class E14_Scrythe final : public EnemyProjectile {
public:
    E14_Scrythe();

    /// Flies the way an enemy of its X scale faces. `target` is the hand that it returns to.
    void OnInstance(Object& target, float damage, bool isMB);

private:
    void Hover();
    void FlyBack();

    Ref<Effect> look_;
    Ref<Object> target_;
};

}  // namespace ember
