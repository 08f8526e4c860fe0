/*
 * Moves the shots, grenades, chains and saws of one boss from launch to their end. Each is built
 * once and started by its own `OnInstance`, which has to reset what an earlier use left behind,
 * such as spin, clip or alpha. Shots, grenades and chains leave their flight in `OnHitGround`: a
 * shot bursts at once, while a grenade starts a waiting routine and a chain a timed fade. The saw
 * is no projectile; it moves itself in `Update`, by a velocity that stays 0 until its hop is over.
 */
#include "bosses/b4/b4_objects.h"

#include "battle/enemy/enemy_ai.h"
#include "bosses/b4/b4_play_animation.h"
#include "bosses/boss_kit.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kShotRadius = 0.12f, kShotSpeed = 13, kSweepShotSpeed = 15, kShotSeconds = 1;

constexpr float kGrenadeRadius = 0.2f, kGrenadeGravity = 1;
constexpr float kThrowSpeed = 5.5f, rotateSpeed = 540, rangeToExp = 2, kBlastRadius = 2.3f, kRestHeight = 0.1f;
constexpr float kLongestWait = 30, kFuseSeconds = 0.5f, kFlashSeconds = 0.3f;

constexpr float kChainSpeed = 16, baseTimeExist = 1, kChainStun = 2;
constexpr Vec2 kChainSize{0.36f, 5}, kChainCenter{0, 2.5f};
constexpr float kFlashAlpha = 0.6f, kFlashStep = 0.02f, kLastFlashStep = 0.05f, kFadeSeconds = 0.2f;

constexpr float kSawRadius = 0.6f, kSawSpeed = 7.5f, kSawSeconds = 5;
constexpr float kHopDepth = 0.2f, kHopSeconds = 0.1f, kRollDepth = 0.1f, kShake = 0.05f;

}  // namespace

B4_Bullet::B4_Bullet(const char* look, float flightSpeed, EnemyObjType burst)
    : EnemyProjectile(Shape::Circle(kShotRadius)) {
    object.Add<Effect>(look);
    speed = flightSpeed;
    impact = burst;
    timeExist = kShotSeconds;
    pointsAlongFlight = true;
}

void B4_Bullet::OnInstance(Vec2 direction) { Fly(direction * speed); }

void B4_Bullet::OnHitGround() {
    EnemyObjPooler::ins->GetObject(EnemyObjType::B4_NormalImpact, {object.Position().x, Resolution::Ins->groundY});
    object.Hide();
}

B4_Boom::B4_Boom() : EnemyProjectile(Shape::Circle(kGrenadeRadius), kGrenadeGravity) {
    look_ = object.Add<Effect>("bosses/b4/b4#grenade");
}

void B4_Boom::OnInstance(B4_PlayAnimation& boss, float direction) {
    boss_ = boss;
    target_ = boss.Target();
    isRotate_ = true;
    look_->Play("bosses/b4/b4#grenade");
    Random& random = Rng();
    // A steep lob: 1 to 2 across against 5 to 6 up, scaled to a speed between 4.4 and 6.6.
    const Vec2 throwing = Normalized(Vec2{random.Range(1, 2) * direction, random.Range(5, 6)});
    Fly(throwing * kThrowSpeed * random.Range(0.8f, 1.2f));
}

void B4_Boom::Update() {
    if (isRotate_) object.SetRotation(object.Rotation() + rotateSpeed * DeltaTime());
}

void B4_Boom::OnHitGround() {
    Stick();
    object.SetRotation(0);
    object.SetY(Resolution::Ins->groundY + kRestHeight);
    isRotate_ = false;
    look_->Play("bosses/b4/b4#grenade_armed");
    // A wait left from an earlier landing is stopped first, or two routines would set off the same
    // grenade.
    waiting_.Stop();
    waiting_ = StartRoutine(WaitToHide());
}

// The boss's current target replaces the stored one only while the boss lives; after that the last
// one stands. The result is null if that target is gone or inactive, and both callers test for it.
Object* B4_Boom::Victim() {
    if (boss_ && !boss_->entity->isDeath) target_ = boss_->Target();
    return target_ && target_->IsActive() ? target_.Get() : nullptr;
}

// `t` is the share of the 30 s that has passed. Once a target comes within 2 units, walking off
// does not undo the fuse: 0.5 s pass, then the 0.3 s that follow either way out of the loop.
Routine B4_Boom::WaitToHide() {
    for (float t = 0; t < 1; t += DeltaTime() / kLongestWait) {
        const Object* victim = Victim();
        if (victim && Distance(victim->Position(), object.Position()) <= rangeToExp) {
            look_->Play("bosses/b4/b4#grenade_fuse");
            co_await Seconds{kFuseSeconds};
            break;
        }
        co_await NextFrame{};
    }
    look_->Play("bosses/b4/b4#grenade_fuse");  // The clip that flashes before the blast.
    co_await Seconds{kFlashSeconds};
    Exp();
    object.Hide();
}

void B4_Boom::Exp() {
    EnemyObjPooler::ins->GetObject(EnemyObjType::B4_Exp, {object.Position().x, Resolution::Ins->groundY});
    Camera::main->Shake(kShake);
    // Looked up again after the fuse: a target that set it off at 2 units but is now beyond 2.3
    // escapes the blast, though the explosion still shows.
    Object* victim = Victim();
    if (!victim || Distance(victim->Position(), object.Position()) > kBlastRadius) return;
    // Whatever the boss aims at takes the blast; a decoy has a health of its own but no hero behind it.
    if (IHealth* health = victim->Find<IHealth>()) Strike(*health);
}

B4_Xich::B4_Xich() : EnemyProjectile(Shape::Box(kChainSize, kChainCenter)) {
    look_ = object.Add<Effect>("bosses/b4/b4#chain_look");
    hitLine_ = object.AddChild("hitLine");
    hitLine_->Add<Effect>("bosses/b4/b4#chain_line").hideWhenDone = true;
    state = DamageState::Stun;
    time = kChainStun;
}

void B4_Xich::OnInstance(float timeAddExist) {
    hitLine_->Hide();
    hitLine_->SetRotation(0);
    timeExist_ = baseTimeExist + timeAddExist;
    ChangeAlpha(1);
    // Falls against its own up axis, so the slant must be set before this call.
    Fly(-object.Up() * kChainSpeed);
}

void B4_Xich::OnHitHero(IHealth& victim) {
    Strike(victim);
    hitLine_->Hide();
    hitLine_->Show();
}

void B4_Xich::OnHitGround() {
    // A chain already stuck is kinematic; a later contact must not start a second countdown.
    if (r2->IsKinematic()) return;
    Stick();
    hitLine_->Hide();
    hitLine_->Show();
    hitLine_->SetRotation(0);  // Flat on the ground, whatever the slant.
    DelayedCall(timeExist_, [this] { StartRoutine(Alpha()); });
}

Routine B4_Xich::Alpha() {
    // Off before the flashes, so the fading chain no longer stuns. The flashes take 0.11 s and the
    // fade 0.2 s.
    col->SetEnabled(false);
    for (const auto& [alpha, seconds] : {std::pair{kFlashAlpha, kFlashStep}, std::pair{1.f, kFlashStep},
                                         std::pair{kFlashAlpha, kFlashStep}, std::pair{1.f, kLastFlashStep}}) {
        ChangeAlpha(alpha);
        co_await Seconds{seconds};
    }
    TweenField(*look_, look_->color.a, 0, kFadeSeconds).OnComplete([this] { object.Hide(); });
}

void B4_Xich::ChangeAlpha(float alpha) { look_->color.a = alpha; }

B4_Saw::B4_Saw() {
    // The circle sits one radius above the origin, so the object's own position is the blade's
    // lowest point.
    col_ = AddHazardTrigger(object, Shape::Circle(kSawRadius, {0, kSawRadius}));
    effect = EffectType::B4_SawImpact;
    Object& blade = object.AddChild("blade");
    blade.SetLocalPosition({0, kSawRadius});
    blade.Add<Effect>("bosses/b4/b4#saw_blade");
    fx_ = object.AddChild("fx");
    fx_->SetLocalPosition({0, kSawRadius});
    fx_->Add<Effect>("bosses/b4/b4#saw_roll");
}

void B4_Saw::OnEnable() {
    EnemyHazard::OnEnable();
    velocity_ = 0;
    col_->SetEnabled(false);
}

void B4_Saw::HideFx() { fx_->Hide(); }

void B4_Saw::OnInstance() {
    const float rest = object.Position().y;
    object.SetY(rest - kHopDepth);
    // With a rest height of 0 it starts at -0.2, rises to 0, sinks to -0.1 and rolls 0.2 s after
    // the call. The collider stays off until then.
    MoveYTo(object, rest, kHopSeconds).OnComplete([this, rest] {
        MoveYTo(object, rest - kRollDepth, kHopSeconds).OnComplete([this] {
            col_->SetEnabled(true);
            // A positive X scale rolls left, a negative one right, 37.5 units in the 5 s.
            velocity_ = -Sign(object.LocalScale().x) * kSawSpeed;
            fx_->Show();
            DelayedCall(kSawSeconds, [this] { object.Hide(); });
        });
    });
}

void B4_Saw::Update() { object.SetX(object.Position().x + velocity_ * DeltaTime()); }

void RegisterB4Objects() {
    RegisterSkillObject<B4_Bullet>(EnemyObjType::B4_Bullet, "bosses/b4/b4#shell", kShotSpeed,
                                   EnemyObjType::B4_NormalImpact);
    RegisterSkillObject<B4_Bullet>(EnemyObjType::B4_Skill4Bullet, "bosses/b4/b4#tracer", kSweepShotSpeed,
                                   EnemyObjType::B4_Skill4Impact);
    RegisterSkillObject<B4_Boom>(EnemyObjType::B4_Boom);
    RegisterSkillObject<B4_Xich>(EnemyObjType::B4_Xich);
    RegisterSkillObject<B4_Saw>(EnemyObjType::B4_Saw);
}

}  // namespace ember
