/*
 * Flies the fireballs of one boss. One class serves both sizes of ember: `isFirst_` is fixed at
 * construction and decides radius, effect, slowing and whether a landing splits or merely bursts,
 * so small embers never split again. A large ember needs `SetFirst` before `OnInstance`, because
 * the first takes it out of physics and the second puts it back. The stunning ball has a single
 * launch call, and on a hit it ends through `Explode`, which hides it.
 */
#include "bosses/b3/b3_balls.h"

#include "bosses/boss_play_animation.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kLargeRadius = 0.1f, kSmallRadius = 0.16f, kGravity = 1;
constexpr float kLargeSize = 5, kSpeed1 = 4, kSpeed2 = 1.2f, kRise = 3.5f, kSplitAbove = 0.4f;
constexpr float kSlowSeconds = 2, kSlowFactor = 0.5f;

constexpr float kUltRadius = 0.12f, kUltSize = 4.3f, kUltSizeInBossMode = 1.25f, kSkill4Speed = 7;
constexpr float kUltLife = 6, kStunSeconds = 2, kBurstBelow = 0.5f;

}  // namespace

B3_Skill3Bullet::B3_Skill3Bullet(bool isFirst)
    : EnemyProjectile(Shape::Circle(isFirst ? kLargeRadius : kSmallRadius), kGravity), isFirst_(isFirst) {
    object.Add<Effect>(isFirst ? "bosses/b3/b3#ember_ball" : "bosses/b3/b3#cinder");
    if (!isFirst) {
        state = DamageState::AbateSpeed;
        time = kSlowSeconds;
        directionOrValue = kSlowFactor;
    }
}

void B3_Skill3Bullet::SetFirst(Object& anchor, Vec2 offset) {
    anchor_ = anchor;
    offset_ = offset;
    r2->SetKinematic(true);
    r2->SetVelocity({0, 0});
    col->SetEnabled(false);
    object.SetLocalScale(kLargeSize);
    ScaleTo(object, {1, 1}, speedScale);
    // Places it on the anchor now rather than at the next frame's update.
    Update();
}

void B3_Skill3Bullet::Update() {
    if (anchor_) object.SetPosition(anchor_->Position() + offset_);
}

void B3_Skill3Bullet::OnInstance(float direc) {
    // Without this, `Update` would pull the ember back to the anchor in every frame of its flight.
    anchor_ = {};
    r2->SetKinematic(false);
    col->SetEnabled(true);
    // The direction is normalized, so `direc` only tilts the throw: 2 gives about {1.98, 3.47},
    // still at speed 4.
    Fly(Normalized(Vec2{direc, kRise}) * kSpeed1);
}

// `direc` is not normalized: {1, 4} flies at {1.2, 4.8}, a speed of about 4.95.
void B3_Skill3Bullet::OnInstanceSecond(Vec2 direc) { Fly(direc * kSpeed2); }

void B3_Skill3Bullet::OnHitHero(IHealth& victim) {
    Strike(victim);
    OnHitGround();
}

void B3_Skill3Bullet::OnHitGround() {
    if (isFirst_) {
        Split();
    } else {
        EnemyObjPooler::ins->GetObject(EnemyObjType::B3_Skill3Impact, object.Position());
    }
    object.Hide();
}

void B3_Skill3Bullet::Split() {
    InstanceObj({1, 4});
    InstanceObj({-1, 4});
}

void B3_Skill3Bullet::InstanceObj(Vec2 direc) {
    const Vec2 at = object.Position() + Vec2{0, kSplitAbove};
    auto& cinder = EnemyObjPooler::ins->GetObject<B3_Skill3Bullet>(EnemyObjType::B3_SecondBullet, at);
    cinder.SetDamage(Damage());
    cinder.OnInstanceSecond(direc);
}

B3_Bullet::B3_Bullet() : EnemyProjectile(Shape::Circle(kUltRadius)) {
    object.Add<Effect>("bosses/b3/b3#ult_ball");
    state = DamageState::Stun;
    time = kStunSeconds;
    directionOrValue = 0.5f;
    timeExist = kUltLife;
}

void B3_Bullet::OnInstanceUlt(Vec2 direction) {
    PlaySound(AudioType::b3_skill42);
    object.SetLocalScale(kUltSize * (IsBossMode() ? kUltSizeInBossMode : 1));
    Fly(direction * kSkill4Speed);
}

// Stopped here, so that the flight sound ends however the ball comes to be hidden.
void B3_Bullet::OnDisable() { AudioManager::instance->StopAudio(AudioType::b3_skill42); }

void B3_Bullet::OnHitHero(IHealth& victim) {
    Strike(victim);
    Explode(object.Position() - Vec2{0, kBurstBelow});
}

void B3_Bullet::OnHitGround() { Explode({object.Position().x, Resolution::Ins->groundY}); }

void B3_Bullet::Explode(Vec2 at) {
    EnemyObjPooler::ins->GetObject(EnemyObjType::B3_Explosion, at);
    object.Hide();
}

}  // namespace ember
