#pragma once

#include "engine/scene/component.h"
#include "engine/ui/signal.h"

namespace ember {

class Skeleton;

/// Plays a turret's idle, attack and fall over its ever-turning ornaments, and hides the turret once it has crumbled.
class TurretPlayAnimation final : public Component {
public:
    Skeleton& skeleAnim;
    /// The moment of the attack at which the shot leaves.
    Signal<> onFire;

    TurretPlayAnimation(Skeleton& skeleton, std::string_view fallEffect)
        : skeleAnim(skeleton), fallEffect_(fallEffect) {}

    /// Whole again, and idle.
    void Clear();
    void PlayAttack();
    void PlayDestroy();

    bool IsIdle() const;
    float DestroySeconds() const;

private:
    void PlayIdle();

    const std::string_view fallEffect_;
};

}  // namespace ember
