/*
 * Gives B6's four weapons their launch, contact and burst. They are pooled, so the OnInstance or
 * OnIntance call has to set damage and motion afresh each time. The lobbed bomb strikes the hero
 * itself, while the mine, the roller and the rocket do no harm by touch: they hide and pass their
 * damage to a pooled B6_Skill1Exp. That blast has to be armed right after TakeBlast, because its
 * flags carry over from its last use.
 */
#include "bosses/b6/b6_bombs.h"

#include "battle/fighter/contacts.h"
#include "bosses/b6/b6_shared.h"
#include "bosses/boss_play_animation.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

// The lob's aim is worked out with this pull rather than the world's 9.81, so the bomb lands a little past its mark.
constexpr float kAimGravity = 9.18f;
constexpr float kBombRadius = 0.22f, kBombGravity = 1;
constexpr float kLowestAim = 0.5f, kHighestAim = 1;
// A hero level with the hand, or above it, would ask for a fall of no height: it is aimed at least this far down.
constexpr float kLeastDrop = 0.4f;

constexpr float kMineSize = 0.8f, kStartSeconds = 0.5f, kFuseSeconds = 0.7f, kMineBlastScale = 1.2f;

constexpr float kRollerRadius = 0.34f, kRollerGravity = 1, kRollerSpeed = 7, kRollerBounce = 0.8f;
constexpr int kGroundContacts = 3;
constexpr float kRollerBlastScale = 1.4f;

constexpr Vec2 kRocketSize{0.4f, 0.12f};
constexpr float kRocketSpeed = 12, kRocketScale = 3, kBossModeRocketGrowth = 1.2f, kRocketBlastScale = 2;

// The scale sets how far the blast reaches. From a radius of 0.9 at scale 1, a mine gets 1.08, a
// roller 1.26 and a rocket 1.8.
B6_Skill1Exp& TakeBlast(EnemyObjType key, Vec2 at, float scale) {
    auto& blast = EnemyObjPooler::ins->GetObject<B6_Skill1Exp>(key, at);
    blast.object.SetLocalScale(scale);
    return blast;
}

}  // namespace

B6_NormalBoom::B6_NormalBoom() : EnemyProjectile(Shape::Circle(kBombRadius), kBombGravity) {
    object.Add<Effect>("bosses/b6/b6#bomb");
}

void B6_NormalBoom::OnInstance(float damage, Vec2 v) {
    SetDamage(damage);
    const Vec2 from = object.Position();
    const Vec2 target = v + Vec2{0, Rng().Range(kLowestAim, kHighestAim)};
    const float h = std::max(from.y - target.y, kLeastDrop);
    // Falling h takes sqrt(2h / g), and the distance across divided by that time is the level
    // speed. With a gravity scale of 1, 6 across and 2 down give 6 * 3.03 / 2, about 9.1.
    Fly({(target.x - from.x) * std::sqrt(kAimGravity * r2->GravityScale()) / std::sqrt(2 * h), 0});
}

void B6_NormalBoom::OnHitHero(IHealth& victim) {
    EnemyObjPooler::ins->GetObject(EnemyObjType::E7_TenLuaEXP, object.Position());
    Strike(victim);
    object.Hide();
}

void B6_NormalBoom::OnHitGround() {
    EnemyObjPooler::ins->GetObject(EnemyObjType::E7_TenLuaEXP, {object.Position().x, Resolution::Ins->groundY});
    object.Hide();
}

B6_Mine::B6_Mine() {
    // The box is 0.8 by 0.4 and raised by half its height, so it rests on the mine's origin.
    AddHazardTrigger(object, Shape::Box({kMineSize, kMineSize / 2}, {0, kMineSize / 4}));
    skeleAnim_ = object.Add<Effect>("bosses/b6/b6#mine_idle");
}

void B6_Mine::OnInstance(float damage, bool isKnockback) {
    hideTween_.Kill();
    fuse_.Kill();
    damage_ = damage;
    isKnockBack_ = isKnockback;
    skeleAnim_->Play("bosses/b6/b6#mine_start");
    DelayedCall(kStartSeconds, [this] {
        // A mine stepped on at 0.2 s shrieks until 0.9 s, so the idle look due at 0.5 s must not
        // replace the shriek.
        if (!fuse_.IsActive()) skeleAnim_->Play("bosses/b6/b6#mine_idle");
    });
    hideTween_ = DelayedCall(timeExist, [this] { SetOff(); });
}

void B6_Mine::OnHitHero(IHealth& /*victim*/) {
    // Left running, the lifetime could end during the shriek and start the fuse over.
    hideTween_.Kill();
    SetOff();
}

/// A second touch while it shrieks starts the shriek again; it still bursts once.
void B6_Mine::SetOff() {
    fuse_.Kill();
    skeleAnim_->Play("bosses/b6/b6#mine_fuse");
    PlaySound(AudioType::b6_skill12);
    fuse_ = DelayedCall(kFuseSeconds, [this] { Explode(); });
}

void B6_Mine::Explode() {
    const Vec2 at = object.Position();
    const float damage = damage_;
    const bool isKnockBack = isKnockBack_;
    object.Hide();
    TakeBlast(EnemyObjType::B6_Skill1Exp2, at, kMineBlastScale).SetUp(damage, isKnockBack);
}

B6_Skill2Boom::B6_Skill2Boom() : EnemyProjectile(Shape::Circle(kRollerRadius), kRollerGravity) {
    speed = kRollerSpeed;
    passesThroughGround = true;
    auto& solid = object.Add<Collider>(Collider::Solid, Shape::Circle(kRollerRadius), Layers::kFeet, Layers::kGround);
    solid.bounce = kRollerBounce;
    solid.friction = 0;
    object.Add<Effect>("bosses/b6/b6#roller");
}

void B6_Skill2Boom::OnIntance(float damage, float direction) {
    count_ = 0;
    SetDamage(damage);
    Fly({direction * speed, 0});
}

void B6_Skill2Boom::OnCollisionEnter(Collider& other) {
    // The tag is tested first, so touching anything but ground leaves the count alone.
    if (other.object.tag == Tags::GROUND && ++count_ >= kGroundContacts) Explode();
}

void B6_Skill2Boom::Explode() {
    // The hero and the last ground touch can both lead here; whichever comes second finds the bomb
    // hidden and adds no second blast.
    if (!object.IsActive()) return;
    const Vec2 at = object.Position();
    const float damage = Damage();
    object.Hide();
    TakeBlast(EnemyObjType::B6_skill1Exp, at, kRollerBlastScale).SetUpUlt(damage);
}

B6_TenLua::B6_TenLua() : EnemyProjectile(Shape::Box(kRocketSize)) {
    speed = kRocketSpeed;
    object.Add<Effect>("bosses/b6/b6#rocket");
}

void B6_TenLua::OnInstance(float f) {
    SetDamage(f);
    object.SetLocalScale(kRocketScale * (IsBossMode() ? kBossModeRocketGrowth : 1));
    // The rocket has to be turned before this call: at -90 degrees its right points straight down,
    // so it falls at 12.
    Fly(object.Right() * speed);
}

void B6_TenLua::Explode() {
    if (!object.IsActive()) return;
    const Vec2 at = object.Position();
    const float damage = Damage();
    object.Hide();
    TakeBlast(EnemyObjType::B6_skill1Exp, at, kRocketBlastScale).SetUpUlt(damage);
}

}  // namespace ember
