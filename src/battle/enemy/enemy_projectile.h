#pragma once

#include <variant>
#include <vector>

#include "battle/enemy/enemy_hazard.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/pool_key_types.h"
#include "engine/physics/body.h"

namespace ember {

/// A pooled hazard in flight. As it stands it bursts on a hero or on the ground. Whatever a kit does with it, it comes
/// out of the pool as its template made it, and goes back at the latest when it is well outside the field.
///
///     auto& arrow = EnemyObjPooler::ins->GetObject<EnemyProjectile>(EnemyObjType::E7_Arrow, muzzle);
///     arrow.SetCaster(enemy, 0.25f);
///     arrow.Fly({enemy.Forward() * arrow.speed, 0});
class EnemyProjectile : public EnemyHazard {
public:
    /// Adds its own trigger and body.
    explicit EnemyProjectile(Shape shape, float gravityScale = 0);

    Ref<Body> r2;
    Ref<Collider> col;
    float speed = 10;
    /// Real seconds from `Fly` until it vanishes; 0 for no limit.
    float timeExist = 0;
    bool passesThroughGround = false;
    /// Keeps its right axis, or its left one when mirrored, along its velocity.
    bool pointsAlongFlight = false;
    /// What `Burst` shows, and at what size.
    std::variant<std::monostate, EffectType, EnemyObjType> impact;
    float impactScale = 1;

    void Fly(Vec2 velocity);
    /// Along a curve, nose first. It bursts at the end unless the caller gives the tween another completion.
    Tween FlyPath(std::vector<Vec2> points, float seconds);
    /// Stands still and harmless for the rest of this use.
    void Stick();
    /// Shows the impact and goes back to the pool.
    void Burst();

    void OnEnable() override;
    void LateUpdate() override;

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Point();

    float gravityScale_;
};

/// A thrown blade, such as a spear or a knife. It stays where it strikes the ground until its time is up.
class Enemy_Missle : public EnemyProjectile {
public:
    explicit Enemy_Missle(Shape shape);

    /// Flies along its own axis the way an enemy of its X scale faces: draw it pointing left.
    void OnInstance(float damage, bool isMBWeapon);

protected:
    void OnHitGround() override;
};

}  // namespace ember
