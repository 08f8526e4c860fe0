/*
 * Moves and lands the things a boss throws or calls down. They are reused from pools, so their
 * start methods reset what the last use left, and OnDisable puts the rest away. Falling stars
 * share a cycle of Call, Drop and Land, with a ground mark that is shown, held in place each frame
 * and hidden again. The rain streak instead follows a tween to a landing point known from the
 * start.
 */
#include "bosses/b10/b10_skills.h"

#include <algorithm>
#include <cmath>

#include "battle/enemy/enemy.h"
#include "bosses/boss_play_animation.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kDiscRadius = 0.45f, kDipHeight = 0.7f, kShortestThrow = 0.4f;

constexpr float kStarRadius = 0.3f, kStarSpeed = 9, kStarRestSeconds = 1, kStarHealEffectScale = 1.5f;
constexpr float kStarHeal[] = {0.02f, 0.03f};  // A share of the boss's full health per hero the star passes through.

constexpr float kBallRadius = 0.4f, kBallStartScale = 0.2f;
constexpr float kBallScale[] = {1.2f, 1.6f};

constexpr float kUltRadius = 0.32f, kUltSpeed = 10;

int ModeIndex() { return IsBossMode() ? 1 : 0; }

constexpr std::string_view kStarMark = "bosses/b10/b10#star_mark", kUltMark = "bosses/b10/b10#ult_mark",
                           kRainBand = "bosses/b10/b10#rain_band";

}  // namespace

void B10_LandingMark::Add(Object& owner, std::string_view look) {
    look_ = owner.AddChild("mark").Add<Effect>(look);
    look_->object.Hide();
}

void B10_LandingMark::Show(float x) {
    Object& mark = look_->object;
    const Vec2 ownerScale = mark.Parent()->LocalScale();  // A thin streak still has a band of full size.
    mark.Show();
    mark.SetRotation(0);
    // Undoes the owner's scale: under a streak of width 0.2 the mark gets 5, and 0.2 * 5 = 1. The
    // owner therefore has to be scaled before this runs, and not to 0.
    mark.SetLocalScale({1 / ownerScale.x, 1 / ownerScale.y});
    look_->Restart();
    Pin(x);
}

void B10_LandingMark::Pin(float x) { look_->object.SetPosition({x, Resolution::Ins->groundY}); }

void B10_LandingMark::Hide() { look_->object.Hide(); }

bool B10_LandingMark::IsShown() const { return look_->object.IsActive(); }

Vec2 B10_LandingMark::Position() const { return look_->object.Position(); }

void B10_LandingMark::SetColor(Color color) { look_->color = color; }

B10_AnhTrang::B10_AnhTrang() : EnemyProjectile(Shape::Circle(kDiscRadius)) {
    object.Add<Effect>("bosses/b10/b10#disc");
    effect = EffectType::B4_SawImpact;
}

void B10_AnhTrang::Throw(float targetX) {
    path_.Kill();
    elapsed_ = nextClone_ = 0;
    isFlying_ = true;
    const Vec2 start = object.Position();
    const Vec2 middle{(start.x + targetX) / 2, Resolution::Ins->groundY + kDipHeight};
    // Short throws take less time, down to a floor: 7 units take half of timeMove, 0.8 seconds,
    // while 3 units would give a share of 0.21 and are held at 0.4, so 0.64 seconds. Beyond
    // maxRange the time stays at 1.6 and the moon flies faster instead.
    const float share = std::clamp(std::abs(start.x - targetX) / maxRange, kShortestThrow, 1.f);
    path_ = FlyPath({middle, {targetX, start.y}}, timeMove * share);
}

void B10_AnhTrang::Update() {
    if (!isFlying_) return;
    elapsed_ += DeltaTime();
    if (elapsed_ <= nextClone_) return;
    EffectPooler::ins->GetObject(EffectType::AnhTrang_Clone, object.Position())
        .SetLocalRotation(object.LocalRotation());
    // Steps by the interval and not from the current time, so a late frame does not push back the
    // clones after it.
    nextClone_ += timeBWSpawn;
}

B10_FallingStar::B10_FallingStar(float radius, std::string_view look, std::string_view markLook, float fallSpeed)
    : EnemyProjectile(Shape::Circle(radius)) {
    object.Add<Effect>(look);
    mark.Add(object, markLook);
    speed = fallSpeed;
    effect = EffectType::B10_Skill1Impact;
}

void B10_FallingStar::Call() {
    r2->SetVelocity({0, 0});
    mark.Show(object.Position().x);
}

void B10_FallingStar::Drop() { Fly({0, -speed}); }

void B10_FallingStar::LateUpdate() {
    EnemyProjectile::LateUpdate();
    // The mark is a child and would come down with the star, so it is set back on the ground after
    // the frame's movement.
    if (mark.IsShown()) mark.Pin(object.Position().x);
}

void B10_FallingStar::OnDisable() {
    CancelTimers();
    mark.Hide();
}

void B10_FallingStar::Land() {
    Stick();
    mark.Hide();
}

B10_SaoBang::B10_SaoBang() : B10_FallingStar(kStarRadius, "bosses/b10/b10#star", kStarMark, kStarSpeed) {}

void B10_SaoBang::OnInstance(Enemy& boss) {
    boss_ = boss;
    Call();
}

void B10_SaoBang::OnHitHero(IHealth& victim) {
    Strike(victim);
    // The star can outlast its boss, which may be gone altogether or dead but still there.
    if (boss_ && !boss_->isDeath) boss_->AddHealth(kStarHeal[ModeIndex()], kStarHealEffectScale);
}

void B10_SaoBang::OnHitGround() {
    Land();
    EffectPooler::ins->GetObject(EffectType::B10_Skill1Impact, {object.Position().x, Resolution::Ins->groundY});
    Invoke(kStarRestSeconds, [this] { object.Hide(); });
}

B10_Skill2::B10_Skill2() : EnemyProjectile(Shape::Circle(kBallRadius)) { object.Add<Effect>("bosses/b10/b10#ball"); }

void B10_Skill2::OnInstance() {
    isThrown_ = false;
    r2->SetVelocity({0, 0});
    object.SetLocalScale(kBallStartScale);
    // A ball reused early may still be growing from its last use, and two tweens would fight over
    // the scale.
    grow_.Kill();
    grow_ = ScaleTo(object, Vec2(kBallScale[ModeIndex()]), timeScale);
}

void B10_Skill2::Throw(Vec2 direction) {
    isThrown_ = true;
    Fly(direction * speed1);
}

void B10_Skill2::OnHitHero(IHealth& victim) {
    // The ball can touch a hero while it is still in the hand; the flag makes that contact count
    // for nothing.
    if (!isThrown_) return;
    Strike(victim);
    Impact(object.Position());
}

void B10_Skill2::OnHitGround() {
    if (isThrown_) Impact({object.Position().x, Resolution::Ins->groundY});
}

void B10_Skill2::Impact(Vec2 at) {
    r2->SetVelocity({0, 0});
    EnemyObjPooler::ins->GetObject(EnemyObjType::B2_BulletImpact, at);
    object.Hide();
}

B10_MSB::B10_MSB() {
    look_ = object.Add<Effect>("bosses/b10/b10#streak");
    mark.Add(object, kRainBand);
}

void B10_MSB::OnInstance(Color color, float width, Vec2 landing) {
    CancelTimers();
    look_->color = color;
    object.SetLocalScale(width);
    // The speed is the same at any slant: a start 20 units away gives 20 / 14, about 1.43 seconds.
    const float seconds = Length(landing - object.Position()) / speed;
    MoveTo(object, landing, seconds).OnComplete([this] { object.Hide(); });
    landingX_ = landing.x;
    mark.Show(landingX_);
    mark.SetColor(color);
}

// Pinned to the landing point, not to the owner's own x as with a falling star, because a streak
// also moves sideways.
void B10_MSB::LateUpdate() { mark.Pin(landingX_); }

void B10_MSB::OnDisable() {
    CancelTimers();
    mark.Hide();
}

B10_Ult::B10_Ult() : B10_FallingStar(kUltRadius, "bosses/b10/b10#ult_star", kUltMark, kUltSpeed) {}

void B10_Ult::OnHitGround() {
    Land();
    EnemyObjPooler::ins->GetObject(EnemyObjType::B1_CollisionGround, {object.Position().x, Resolution::Ins->groundY});
    object.Hide();
}

}  // namespace ember
