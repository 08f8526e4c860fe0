#pragma once

#include "battle/enemy/enemy_projectile.h"
#include "core/pools/item_pool_controller.h"

namespace ember {

class B1_PlayAnimation;
class Effect;

/// An orb that lands, opens into a ring as wide as its reach, and collapses: it drags in and stuns the boss's target
/// if that is a hero still inside, and calls its boss to the spot. While the ring stands the orb is unseen, but stays
/// out of its pool.
class B1_MagicBall final : public EnemyProjectile {
public:
    B1_MagicBall();

    void OnInstance(B1_PlayAnimation& boss, Vec2 direction);

    void Update() override;
    void OnDisable() override { ring_.Return(); }

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void OpenRing();
    void CollapseRing();
    void PullAndStun();

    Ref<Effect> look_;
    Ref<B1_PlayAnimation> boss_;
    Ref<Object> target_;
    Lease<Object> ring_;
    float reach_ = 1;  // A factor on the ring and the pull.
    bool isCanAttack_ = false;
    bool isScaler_ = false;
};

}  // namespace ember
