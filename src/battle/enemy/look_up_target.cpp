/*
 * Swells a carried ball each frame, pushes it away from `target` and hides it on contact.
 * `OnCreate` notes its place in the carrier, and `OnInstance` puts it back there at each launch,
 * undoing the drift and growth of the last flight.
 */
#include "battle/enemy/look_up_target.h"

#include "battle/fighter/fight.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

constexpr float kRadius = 0.2f, kBossModeGrowth = 1.3f;

}  // namespace

LookUpTarget::LookUpTarget() { AddHazardTrigger(object, Shape::Circle(kRadius)); }

void LookUpTarget::OnInstance(float damage) {
    object.SetLocalScale(kStartScale);
    object.SetLocalPosition(place_);
    SetDamage(damage);
    // At the default speed boss mode gives 0.78 a second, so a ball that starts at 0.5 reaches
    // 1.28 after one second.
    growth_ = scalerSpeed * (Fight::ins->Mode() == GameMode::BossMode ? kBossModeGrowth : 1);
}

void LookUpTarget::Update() {
    object.SetLocalScale(object.LocalScale().x + growth_ * DeltaTime());
    if (!target) return;
    const Vec2 away = object.Position() - target->Position();
    // A ball exactly on the centre has no direction to drift in, so it stays there and only grows.
    if (away != Vec2(0)) object.Move(Normalized(away) * moveSpeed * DeltaTime());
}

void LookUpTarget::OnHitHero(IHealth& victim) {
    Strike(victim);
    EnemyObjPooler::ins->GetObject(EnemyObjType::B7_BallImpact, victim.GetHitPoint());
    object.Hide();
}

void LookUpTarget::OnHitGround() {
    object.Hide();
    EnemyObjPooler::ins->GetObject(EnemyObjType::B7_BallImpact, {object.Position().x, Resolution::Ins->groundY});
}

}  // namespace ember
