/*
 * Sets up and drives three kinds of boss shot: a meteor that waits for its launch, a bullet on a
 * timer, and a ball ringed by small ones. Constructors fix the size, speed and look once, while
 * OnEnable or OnInstance prepares a shot for each use. Meteors and bullets leave a separate impact
 * object at the ground, and bullets hide through one tween that each new stage replaces.
 */
#include "bosses/b7/b7_shots.h"

#include <numbers>

#include "battle/enemy/look_up_target.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kMeteorRadius = 0.3f, kMeteorSpeed = 11;

constexpr float kBulletRadius = 0.16f, kBulletSpeed = 6.5f, kBulletSeconds = 1.5f, kBulletAfterGround = 0.1f;

constexpr float kBallRadius = 0.15f, kBallSpeed = 3.2f, kBallSeconds = 3.5f;
constexpr int kSmallBalls = 6;
constexpr float kSmallBallRing = 0.35f;

}  // namespace

B7_NormalThienThach::B7_NormalThienThach() : EnemyProjectile(Shape::Circle(kMeteorRadius)) {
    speed = kMeteorSpeed;
    object.Add<Effect>("bosses/b7/b7#meteor");
}

void B7_NormalThienThach::OnEnable() {
    EnemyProjectile::OnEnable();
    r2->SetVelocity({0, 0});  // A reused meteor rests until its launch.
}

void B7_NormalThienThach::Impact(Vec2 at) {
    object.Hide();
    EnemyObjPooler::ins->GetObject(EnemyObjType::B7_NormalImpact, at);
}

void B7_NormalThienThach::OnHitHero(IHealth& victim) {
    Strike(victim);
    Impact(object.Position());
}

// The burst is set at ground level, because the meteor's own centre need not be exactly there at
// the touch.
void B7_NormalThienThach::OnHitGround() { Impact({object.Position().x, Resolution::Ins->groundY}); }

B7_Skill1Bullet::B7_Skill1Bullet() : EnemyProjectile(Shape::Circle(kBulletRadius)) {
    speed = kBulletSpeed;
    pointsAlongFlight = true;
    object.Add<Effect>("bosses/b7/b7#bullet");
}

void B7_Skill1Bullet::OnInstance() {
    r2->SetVelocity(object.Right() * speed);
    // A timer left from an earlier use would hide this bullet too soon.
    hideTween_.Kill();
    hideTween_ = DelayedCall(kBulletSeconds, [this] { object.Hide(); });
}

void B7_Skill1Bullet::OnHitGround() {
    // The flight timer gives way to the ground timer. A bullet landing after 1.45 seconds would
    // otherwise have 0.05 seconds left instead of 0.1.
    hideTween_.Kill();
    Stick();
    hideTween_ = DelayedCall(kBulletAfterGround, [this] { object.Hide(); });
    EnemyObjPooler::ins->GetObject(EnemyObjType::B7_Skill1Impact, {object.Position().x, Resolution::Ins->groundY});
}

B7_MagicBall::B7_MagicBall() : EnemyProjectile(Shape::Circle(kBallRadius)) {
    speed = kBallSpeed;
    timeExist = kBallSeconds;
    passesThroughGround = true;
    object.Add<Effect>("bosses/b7/b7#magic_ball");
    Object& heart = object.AddChild("heart");
    for (int i = 0; i < kSmallBalls; ++i) {
        // Six balls stand 60 degrees apart on a ring of radius 0.35, so ball 1 starts near (0.175,
        // 0.303).
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSmallBalls;
        Object& small = object.AddChild("ball", Vec2(std::cos(angle), std::sin(angle)) * kSmallBallRing);
        small.Add<Effect>("bosses/b7/b7#small_ball");
        auto& ball = small.Add<LookUpTarget>();
        ball.target = heart;
        // Speeds run 0.45, 0.55, 0.65 and repeat, so neighbours differ and opposite balls match.
        ball.moveSpeed = 0.45f + 0.1f * static_cast<float>(i % 3);
        balls.emplace_back(ball);
    }
}

void B7_MagicBall::OnInstance(float damage, Vec2 direction) {
    for (const Ref<LookUpTarget>& ball : balls) {
        // Shown before its own OnInstance, so that a small ball hidden during the last flight
        // takes part again.
        ball->object.Show();
        ball->OnInstance(damage);
    }
    Fly(direction * speed);
}

}  // namespace ember
