/*
 * Flies pooled shots and ends them on contact, when their time is up or when they are far outside
 * the field. `OnEnable` restores the physics at each use, a launch sets the velocity, and
 * `LateUpdate` keeps the nose and the bounds up to date. A hit on a hero deals the damage and then
 * goes through `Burst`, which shows the impact and hides the object. `Enemy_Missle` replaces the
 * ground hit, so that the blade stays standing.
 */
#include "battle/enemy/enemy_projectile.h"

#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

// Generous, because some shots are launched from off the screen.
constexpr float kSideMargin = 14, kDepthLimit = 6, kHeightLimit = 25;

constexpr float kMissileSeconds = 1.3f;
constexpr float kMiniBossWeaponScale = 1.5f;
// Blades land several at a time, and at full size their sparks would hide the hero.
constexpr float kGroundHitScale = 0.35f;

// With a `maxSizeX` of 9 the limits are 23 units to either side of the centre, 6 below the ground
// line and 25 above it.
bool IsWellOutsideTheField(Vec2 position) {
    const Resolution& field = *Resolution::Ins;
    const float halfWidth = field.maxSizeX + kSideMargin;
    return !Rect{{-halfWidth, field.groundY - kDepthLimit}, {halfWidth, field.groundY + kHeightLimit}}.Contains(
        position);
}

}  // namespace

EnemyProjectile::EnemyProjectile(Shape shape, float gravityScale) : gravityScale_(gravityScale) {
    object.tag = Tags::ENEMY_BULLET;
    r2 = object.Add<Body>(gravityScale);
    col = AddHazardTrigger(object, shape);
}

// Undoes what `Stick` or a kit did to the body and collider in the last use. Without it, a blade
// that had stuck would come back frozen and unable to hit.
void EnemyProjectile::OnEnable() {
    EnemyHazard::OnEnable();
    r2->SetKinematic(false);
    r2->SetGravityScale(gravityScale_);
    col->SetEnabled(true);
}

void EnemyProjectile::Fly(Vec2 velocity) {
    r2->SetVelocity(velocity);
    // Turns it at once, since its first `LateUpdate` comes only later. The velocity must already
    // be set, because `Point` reads it.
    Point();
    if (timeExist > 0) ReturnPoolRealTime(object, timeExist);
}

Tween EnemyProjectile::FlyPath(std::vector<Vec2> points, float seconds) {
    return MoveAlong(object, std::move(points), seconds, PathFacing::Forward).OnComplete([this] { Burst(); });
}

void EnemyProjectile::Stick() {
    r2->SetKinematic(true);
    r2->SetVelocity({0, 0});
    col->SetEnabled(false);
}

// An `impact` left empty shows nothing, but the shot is hidden all the same.
void EnemyProjectile::Burst() {
    if (const auto* key = std::get_if<EffectType>(&impact)) {
        EffectPooler::ins->GetObject(*key, object.Position()).SetLocalScale(impactScale);
    } else if (const auto* objectKey = std::get_if<EnemyObjType>(&impact)) {
        EnemyObjPooler::ins->GetObject(*objectKey, object.Position()).SetLocalScale(impactScale);
    }
    object.Hide();
}

// A mirrored object has its velocity reversed before the angle is taken. Flying at (-10, 0) with a
// negative X scale gives (10, 0), so angle 0, and the mirrored picture already points left. A
// velocity of zero has no direction, so the last rotation stays.
void EnemyProjectile::Point() {
    const Vec2 velocity = r2->Velocity();
    if (pointsAlongFlight && velocity != Vec2(0)) object.SetRotation(AngleOf(velocity * Sign(object.LocalScale().x)));
}

void EnemyProjectile::LateUpdate() {
    EnemyHazard::LateUpdate();
    Point();
    if (IsWellOutsideTheField(object.Position())) object.Hide();
}

void EnemyProjectile::OnHitHero(IHealth& victim) {
    Strike(victim);
    Burst();
}

void EnemyProjectile::OnHitGround() {
    if (!passesThroughGround) Burst();
}

Enemy_Missle::Enemy_Missle(Shape shape) : EnemyProjectile(shape) { timeExist = kMissileSeconds; }

void Enemy_Missle::OnInstance(float damage, bool isMBWeapon) {
    // Only the sign of the old scale is kept. The size is set anew, so a blade enlarged to 1.5 for
    // a mini boss is back at 1 for an ordinary thrower.
    const float side = Sign(object.LocalScale().x);
    impactScale = isMBWeapon ? kMiniBossWeaponScale : 1;
    object.SetLocalScale(Vec2(side, 1) * impactScale);
    SetDamage(damage);
    Fly(-side * speed * object.Right());
}

// Does not call `Burst`, so the blade stays visible. Its 1.3 seconds run from `Fly`, not from the
// landing: one that lands after 0.5 stands for another 0.8.
void Enemy_Missle::OnHitGround() {
    Stick();
    EffectPooler::ins->GetObject(EffectType::E_HitBig, object.Position()).SetLocalScale(kGroundHitScale * impactScale);
}

}  // namespace ember
