/*
 * Launches a bullet in one of two ways, level for a short time or lobbed under gravity, with a
 * larger kind that knocks back when fired level. Both launches first call Load, which settles the
 * scale and yields the direction.
 */
#include "enemies/e9/e9_bullet.h"

#include "core/pools/enemy_obj_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kRadius = 0.13f, kTimeExist = 0.4f;
constexpr float kUltRadius = 0.22f, kKnockBackSeconds = 1;
constexpr float kLobGravity = 0.8f, kLobSlope = 0.3f, kLobShare = 1.f / 3;
constexpr float kMiniBossScale = 1.2f;

}  // namespace

E9_Bullet::E9_Bullet(bool isUltBullet)
    : EnemyProjectile(Shape::Circle(isUltBullet ? kUltRadius : kRadius)), isUltBullet_(isUltBullet) {
    object.Add<Effect>(isUltBullet ? "enemies/e9/e9#shell" : "enemies/e9/e9#bullet");
    passesThroughGround = !isUltBullet;
    pointsAlongFlight = true;
    impact = isUltBullet ? EnemyObjType::E9_RingExp : EnemyObjType::E9_NormalExp;
}

// Keeps just the sign of the incoming X scale and returns the opposite sign as the flight
// direction. A mini boss's bullet at X scale -1.5 becomes (-1.2, 1.2) and flies towards +1.
float E9_Bullet::Load(bool isMB) {
    const float side = Sign(object.LocalScale().x);
    object.SetLocalScale(Vec2(side, 1) * (isMB ? kMiniBossScale : 1));
    return -side;
}

void E9_Bullet::OnInstance(float damage, bool isMB) {
    const float forward = Load(isMB);
    SetDamage(damage);
    state = isUltBullet_ ? DamageState::KnockBack : DamageState::None;
    time = kKnockBackSeconds;
    // Read after Load, so its size is 1, or 1.2 for a mini boss.
    directionOrValue = -object.LocalScale().x;
    timeExist = kTimeExist;
    Fly({forward * speed, 0});
}

void E9_Bullet::OnInstanceParabal(float damage, bool isMB) {
    const float forward = Load(isMB);
    SetDamage(damage * kLobShare);
    // A lob never knocks back, even with the larger kind, so the state is cleared here.
    state = DamageState::None;
    timeExist = 0;
    r2->SetGravityScale(kLobGravity);
    // Normalizing keeps the launch at `speed`: (1, 0.3) becomes about (0.96, 0.29).
    Fly(Normalized({forward, kLobSlope}) * speed);
}

}  // namespace ember
