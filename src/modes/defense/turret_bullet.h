#pragma once

#include "core/pools/pool_key_types.h"
#include "engine/scene/component.h"

namespace ember {

class Enemy;

/// A side turret's shot. It homes on its target, and strikes the first enemy that it touches on the way.
class TurretBullet final : public Component {
public:
    float speed = 12;

    void SetTarget(Ref<Enemy> target, float damage);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Enemy> target_;
    float damage_ = 0;
};

/// The enemy whose body this collider is, if it is one.
Enemy* EnemyOf(const Collider& collider);

/// Adds the template of `PlayerCompositeType::TurretBullet`.
void RegisterTurretBullet();

}  // namespace ember
