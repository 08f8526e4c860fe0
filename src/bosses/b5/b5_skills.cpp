/*
 * Moves the warden's pooled objects and settles what they do on meeting a hero or the ground.
 * Because the objects are reused, their start methods set again the flags and much of the pose
 * that the last flight changed. The wave and the ravens act alone once sent, the ball leaves a
 * pillar where it lands, and the hand keeps a reference to its boss so that it can report the end
 * of a drag. Each ends by being hidden or by a timed return to the pool.
 */
#include "bosses/b5/b5_skills.h"

#include "battle/hero/player.h"
#include "bosses/b5/b5_play_animation.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kWave = "bosses/b5/b5#wave";
constexpr Vec2 kWaveSize{4.6f, 0.7f};
constexpr float kWaveSeconds = 1, kWaveSpeed = 4;
constexpr float speedNgang = 15, timeExistNgang = 2, bossModeScaler = 0.3f;

constexpr std::string_view kReach = "bosses/b5/b5#hand_reach", kGrip = "bosses/b5/b5#hand_grip";
constexpr Vec2 kHandSize{1.1f, 0.8f};
constexpr float kHandSpeed = 11, kHandSeconds = 3.5f;
constexpr float kStunSeconds = 0.2f, kHoldHeight = 0.6f, kDragSeconds = 0.5f;
constexpr float kDropDepth = 2, kDropSeconds = 0.2f, kFallPush = 2, kFallSeconds = 1;

constexpr float kBallRadius = 0.3f, kBallSpeed = 12, kGrowSeconds = 0.8f;

constexpr Vec2 kPillarSize{1.2f, 3.4f};
constexpr float kPillarSeconds = 1.8f;

constexpr std::string_view kHover = "bosses/b5/b5#raven_hover", kDive = "bosses/b5/b5#raven_dive";
constexpr float kRavenRadius = 0.3f, kRavenSpeed = 9;
// Below the horizon as it dives, above it once it has bounced off the ground.
constexpr float kDiveDegrees = 40, kClimbDegrees = 50, kTurnDelay = 0.1f, kClimbSeconds = 1.5f;

}  // namespace

B5_SongNangLuong::B5_SongNangLuong() : EnemyProjectile(Shape::Box(kWaveSize)) {
    object.Add<Effect>(kWave);
    effect = EffectType::B5_Skill1Impact;
    passesThroughGround = true;
}

void B5_SongNangLuong::OnInstance() {
    // Scale and rotation are reset because this same object may last have run along the ground,
    // smaller and turned. It then falls 4 units in its one second.
    object.SetLocalScale(1);
    object.SetLocalRotation(0);
    isCanAttack_ = true;
    Fly({0, -kWaveSpeed});
    ReturnPoolRealTime(object, kWaveSeconds);
}

// The sign of direction mirrors the crescent, while the flight goes the opposite way. At speed 15
// for 2 seconds it covers 30 units.
void B5_SongNangLuong::OnInstanceNgang(float direction) {
    isCanAttack_ = true;
    object.SetLocalScale(bossModeScaler * direction);
    object.SetLocalRotation(-90);
    Fly({-direction * speedNgang, 0});
    ReturnPoolRealTime(object, timeExistNgang);
}

void B5_SongNangLuong::OnHitHero(IHealth& victim) {
    // The flag is spent on the first hit, so one wave cannot strike twice, even if it touches a
    // hero and a decoy.
    if (std::exchange(isCanAttack_, false)) Strike(victim);
}

B5_Hand::B5_Hand() : EnemyProjectile(Shape::Box(kHandSize)) {
    look_ = object.Add<Effect>(kReach);
    state = DamageState::Stun;
    time = kStunSeconds;
    passesThroughGround = true;
}

void B5_Hand::OnInstance(B5_PlayAnimation& boss, float direc) {
    boss_ = boss;
    held_ = nullptr;
    direction_ = direc;
    isCheck_ = isCanAt_ = true;
    look_->Play(kReach);
    Fly({direc * kHandSpeed, 0});
    // The timer is named so that Grab and OnFall can cancel it; each of them gives the hand
    // another ending.
    Invoke("life", kHandSeconds, [this] { object.Hide(); });
}

void B5_Hand::Update() {
    if (held_) {
        // While it holds a hero the hand is placed from the hero's position each frame, since the
        // tween moves the hero, not the hand.
        object.SetPosition(held_->object.Position() + Vec2{object.LocalScale().x, kHoldHeight});
    } else if (isCheck_ && boss_ && !boss_->entity->isDeath) {
        // Multiplying by the direction makes one test serve both sides. Flying right with the hand
        // at 3 and the boss at 2, past is 1 and the hand falls; flying left, the same places give
        // -1 and it flies on.
        const float past = (object.Position().x - boss_->object.Position().x) * direction_;
        if (past > 0) OnFall();
    }
}

void B5_Hand::OnHitHero(IHealth& victim) {
    if (!isCanAt_) return;
    Strike(victim);
    // A decoy or a turret is only stunned; a hero is dragged in.
    if (auto* hero = dynamic_cast<Player*>(&victim)) Grab(*hero);
}

// Ends the flight before the drag starts: the life timer would hide the hand halfway, and the
// collider could catch someone else.
void B5_Hand::Grab(Player& hero) {
    isCanAt_ = isCheck_ = false;
    CancelInvoke("life");
    col->SetEnabled(false);
    r2->SetVelocity({0, 0});
    const float groundY = Resolution::Ins->groundY;
    hero.object.SetPosition({hero.object.Position().x, groundY});
    // He stays stunned while he is dragged: a jump would be pinned to the ground, and he would never land from it.
    hero.Stun(kDragSeconds);
    held_ = hero;
    look_->Play(kGrip);
    // If the boss is gone, the hero is dragged to where he already stands, so the tween still
    // completes and the hand is still put away.
    const float bossX = boss_ ? boss_->object.Position().x : hero.object.Position().x;
    MoveTo(hero.object, {bossX, groundY}, kDragSeconds).OnComplete([this] {
        // The hold is released first; otherwise Update would keep pinning the hand to the hero and
        // fight the tween that sinks it.
        held_ = nullptr;
        if (boss_) boss_->PlayAfterSkill2();
        MoveYTo(object, object.Position().y - kDropDepth, kDropSeconds).OnComplete([this] { object.Hide(); });
    });
}

// The hand has passed its boss without a hero. It can no longer hit, drops under gravity with a
// slight push onward, and goes back to the pool after a second in place of its life timer.
void B5_Hand::OnFall() {
    isCheck_ = isCanAt_ = false;
    col->SetEnabled(false);
    r2->SetGravityScale(1);
    r2->SetVelocity({kFallPush * object.LocalScale().x, 0});
    CancelInvoke("life");
    ReturnPoolRealTime(object, kFallSeconds);
}

B5_ThunderBall::B5_ThunderBall() : EnemyProjectile(Shape::Circle(kBallRadius)) {
    object.Add<Effect>("bosses/b5/b5#thunder_ball");
}

void B5_ThunderBall::OnInstance(Vec2 direc, float size) {
    direc_ = direc;
    hasLanded_ = false;
    col->SetEnabled(false);  // Still in the hand, it meets nothing.
    object.SetLocalScale(0);
    ScaleTo(object, Vec2(size), kGrowSeconds);
}

void B5_ThunderBall::OnAttack() {
    col->SetEnabled(true);
    Fly(direc_ * kBallSpeed);
}

void B5_ThunderBall::OnHitGround() {
    // Only the first contact counts, so one ball raises one pillar.
    if (std::exchange(hasLanded_, true)) return;
    PlaySound(AudioType::b1_skill31);
    const Vec2 n = Normalized(r2->Velocity());
    const float groundY = Resolution::Ins->groundY;
    const Vec2 from = object.Position();
    // Follows the flight line to the exact ground height. From (2, 0.3) heading (0.6, -0.8) with
    // the ground at 0, x is 2 + 0.6 * 0.3 / 0.8 = 2.225. A ball not moving down keeps its own x,
    // which also avoids dividing by zero.
    const float x = n.y < 0 ? from.x + n.x * (groundY - from.y) / n.y : from.x;
    auto& pillar = EnemyObjPooler::ins->GetObject<B5_Thunder>(EnemyObjType::B5_Thunder, {x, groundY});
    pillar.object.SetLocalScale(IsBossMode() ? 1.2f : 1.f);
    pillar.SetDamage(Damage());  // The boss's, as it stood when the ball left it.
    object.Hide();
}

B5_Thunder::B5_Thunder() {
    // The box is centred half its height up, at 1.7, so the pillar stands on the object's position
    // and grows upward when scaled.
    AddHazardTrigger(object, Shape::Box(kPillarSize, {0, kPillarSize.y / 2}));
    object.Add<Effect>("bosses/b5/b5#pillar");
}

void B5_Thunder::OnEnable() {
    AreaHazard::OnEnable();
    // Set on each enabling, so a pillar taken again from the pool gets its full 1.8 seconds.
    Invoke(kPillarSeconds, [this] { object.Hide(); });
}

B5_Raven::B5_Raven() : EnemyProjectile(Shape::Circle(kRavenRadius)) {
    look_ = object.Add<Effect>(kHover);
    effect = EffectType::B5_Smoke;
    passesThroughGround = true;
    pointsAlongFlight = true;
}

void B5_Raven::Appear() {
    hasTurned_ = false;
    object.SetLocalRotation(0);
    col->SetEnabled(false);  // Only a diving raven does harm, so that none strikes unseen where it appears.
    r2->SetVelocity({0, 0});
    look_->Play(kHover);
}

Vec2 B5_Raven::DiveVelocity() const {
    // Drawn facing right, and mirrored to fly left.
    const float side = Sign(object.LocalScale().x);
    // A raven mirrored to the left dives at about (-6.9, -5.8) and, once turned, climbs at about
    // (-5.8, 6.9); the speed stays 9.
    const Vec2 way = hasTurned_ ? Direction(kClimbDegrees) : Direction(-kDiveDegrees);
    return Vec2{way.x * side, way.y} * kRavenSpeed;
}

void B5_Raven::Attack() {
    col->SetEnabled(true);
    look_->Play(kDive);
    Fly(DiveVelocity());
}

void B5_Raven::OnHitGround() {
    if (hasTurned_) return;
    // Set before the delay, for two reasons: further ground contacts are ignored, and DiveVelocity
    // then gives the climb when the delayed call asks for it.
    hasTurned_ = true;
    DelayedCall(kTurnDelay, [this] {
        Fly(DiveVelocity());
        ReturnPoolRealTime(object, kClimbSeconds);
    });
}

void B5_Raven::OnHitHero(IHealth& victim) {
    Strike(victim);
    auto* hero = dynamic_cast<Player*>(&victim);
    if (!hero) return;  // A decoy is struck, and the raven flies on.
    PlaySound(AudioType::b5_skill4);
    hero->DecreaseVision(timeDecreaseVision, sizeDescreaseVision);
    object.Hide();
}

}  // namespace ember
