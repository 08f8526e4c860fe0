/*
 * Gives the bullet a straight, growing flight and takes the rocket through a climb, a hang and a
 * dive. The rocket climbs without its collider, then shows its mark and follows the target until
 * the dive fixes the aim. Both ways of ending, on the hero or on the ground, go through Explode.
 */
#include "enemies/e17/e17_shots.h"

#include "core/helpers/game_helper.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/tables/data_config.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kMiniBossScale = 1.2f;

constexpr float kBulletRadius = 0.1f, kBulletSpeed = 12, kBulletSeconds = 1;
constexpr float kBulletFirstScale = 0.2f, kBulletLastScale = 2, kMiniBossBulletLastScale = 3;

constexpr float kRocketRadius = 0.14f;
constexpr float kClimbSeconds = 0.9f, kDiveSeconds = 0.7f, kExplosionSeconds = 0.6f;
constexpr float kAimLead = 0.4f, kAimDepth = 0.2f, kTurnRate = 5;

}  // namespace

E17_Missle::E17_Missle() : EnemyProjectile(Shape::Circle(kBulletRadius)) {
    object.Add<Effect>("enemies/e17/e17#bullet");
    speed = kBulletSpeed;
    timeExist = kBulletSeconds;
    passesThroughGround = pointsAlongFlight = true;
    impact = EnemyObjType::E9_RingExp;
}

void E17_Missle::OnInstance(float damage, bool isMB) {
    // Read before the resizing, because its sign gives the direction: x scale 1 flies left at 12,
    // whatever the bullet's size.
    const Vec2 mirror = object.LocalScale();
    object.SetLocalScale(mirror * (isMB ? kMiniBossScale : kBulletFirstScale));
    // The growth lasts as long as the bullet lives, one second, so it reaches full size at the end
    // of its range.
    ScaleTo(object, mirror * (isMB ? kMiniBossBulletLastScale : kBulletLastScale), kBulletSeconds);
    SetDamage(damage);
    Fly({-mirror.x * speed, 0});
}

E17_Rocket::E17_Rocket() : EnemyProjectile(Shape::Circle(kRocketRadius)) {
    object.Add<Effect>("enemies/e17/e17#rocket");
    mark_ = object.AddChild("mark");
    mark_->Add<Effect>("enemies/e17/e17#mark");
}

void E17_Rocket::OnInstance(float direction, int index, Ref<Object> target, float damage, bool isMB) {
    object.SetLocalScale(isMB ? kMiniBossScale : 1);
    SetDamage(damage);
    // The rocket cannot hit on the way up. Collider, mark and following are all reset here, since
    // an earlier flight may have left them on.
    col->SetEnabled(false);
    mark_->Hide();
    isFollow_ = false;
    target_ = target;
    // The x is a fallback for a target that is already gone. The y lies 0.2 under the ground, so a
    // dive runs into it.
    aim_ = {object.Position().x, Resolution::Ins->groundY - kAimDepth};
    TakeAim();

    const std::vector<Vec2>& path = DataConfig::Ins->pathData.paths[static_cast<size_t>(index)].path;
    FlyPath(GameHelper::ConvertPathToPath(object, path, direction), kClimbSeconds).OnComplete([this, index] {
        Hang(index);
    });
}

void E17_Rocket::Hang(int index) {
    col->SetEnabled(true);
    mark_->Show();
    isFollow_ = true;
    // A later path waits longer, so the rockets come down in turn: two paths after the first, the
    // wait is 1 to 2 seconds.
    const auto longestWait = static_cast<float>(index - kFirstPath);
    DelayedCall(Rng().Range(longestWait - 1, longestWait), [this] { Dive(); });
}

// Aims 0.4 to the side given by the sign of the target's x scale: at x 3 with scale 1, it aims at
// 3.4.
void E17_Rocket::TakeAim() {
    // A decoy may be gone by now; the rocket then keeps to where it stood.
    if (target_) aim_.x = target_->Position().x + kAimLead * target_->LocalScale().x;
}

void E17_Rocket::Update() {
    if (!isFollow_) return;
    TakeAim();
    const Vec2 wanted = Normalized(aim_ - object.Position());
    // Turns by a share of the remaining difference, about 0.08 in a frame of 1/60 second. The cap
    // keeps a frame longer than 0.2 seconds from overshooting.
    object.SetRotation(AngleOf(Lerp(object.Right(), wanted, std::min(1.f, DeltaTime() * kTurnRate))));
}

void E17_Rocket::LateUpdate() {
    // The mark is the rocket's child, so its place and rotation are set again each frame to keep
    // it flat on the ground.
    mark_->SetPosition({aim_.x, Resolution::Ins->groundY});
    mark_->SetRotation(0);
    EnemyProjectile::LateUpdate();
}

void E17_Rocket::Dive() {
    TakeAim();
    // From here the aim is fixed, so the hero can still step out of the way.
    isFollow_ = false;
    object.SetRotation(AngleOf(aim_ - object.Position()));
    // Arriving counts as hitting the ground, even if no contact was reported.
    MoveTo(object, aim_, kDiveSeconds).SetEase(Ease::InQuad).OnComplete([this] { OnHitGround(); });
}

void E17_Rocket::OnHitHero(IHealth& victim) {
    Strike(victim);
    // The strike has already dealt the damage, so the explosion carries none and does not hurt the
    // victim twice.
    Explode(object.Position(), 0);
}

// Here nobody was struck, so the explosion carries the damage. It is raised to the ground line, as
// the dive ends below it.
void E17_Rocket::OnHitGround() { Explode({object.Position().x, Resolution::Ins->groundY}, Damage()); }

void E17_Rocket::Explode(Vec2 position, float damage) {
    auto& explosion = EnemyObjPooler::ins->GetObject<Enemy_Exp>(EnemyObjType::E10_Exp, position);
    explosion.SetDamage(damage);
    ReturnPoolRealTime(explosion.object, kExplosionSeconds);
    object.Hide();
}

}  // namespace ember
