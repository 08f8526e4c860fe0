/*
 * Builds the caster's two spells and registers their templates. The ray stands where it was put
 * and follows the events of its clip, which open and close its harmful window. The ball follows
 * its velocity until the ground turns the flight into a slide.
 */
#include "enemies/e13/e13_spells.h"

#include "battle/fighter/draw_order.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/anim/clip_player.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr Vec2 kRaySize{0.8f, 7};

constexpr float kBallRadius = 0.3f, kBallSpeed = 6;
constexpr float kPloughSeconds = 5;
constexpr float kSmokeLead = 2.5f, kSmokeSeconds = 3.5f;

}  // namespace

E13_LightRay::E13_LightRay() {
    AddHazardTrigger(object, Shape::Box(kRaySize, {0, kRaySize.y / 2}));
    object.AddChild("mark").Add<Effect>("enemies/e13/e13#thunder_mark");
    Object& ray = object.AddChild("ray");
    ray.Add<Effect>("enemies/e13/e13#thunder");
    ray.Hide();
    object.Add<ClipPlayer>("enemies/e13/e13", "thunder")
        .On("StartAttack", [this] { isCanAttack = true; })
        .On("EndAttack", [this] { isCanAttack = false; })
        .On("end", [this] { object.Hide(); });
}

void E13_LightRay::OnEnable() {
    AreaHazard::OnEnable();
    // Cleared after the base call, so the ray starts harmless whatever its last use left in the
    // flag.
    isCanAttack = false;
}

E13_MagicBall::E13_MagicBall() : EnemyProjectile(Shape::Circle(kBallRadius)) {
    speed = kBallSpeed;
    // In front of the dust that it ploughs up.
    object.Add<Effect>("enemies/e13/e13#magic_ball").sortingOrder = DrawOrder::kHealthBar;
}

void E13_MagicBall::OnHitGround() {
    const Vec2 impactPoint{object.Position().x, Resolution::Ins->groundY};
    // The slide keeps the x part of the flight: a ball thrown at speed 6, 60 degrees downward,
    // goes on at 3, and its smoke drifts 2.5 * 3 = 7.5 units.
    const float pace = r2->Velocity().x;
    r2->SetVelocity({pace, 0});
    Object& smoke = EffectPooler::ins->GetObject(EffectType::SmokeGround, impactPoint);
    MoveXTo(smoke, impactPoint.x + kSmokeLead * pace, kSmokeSeconds);
    ReturnPoolRealTime(object, kPloughSeconds);
}

void RegisterE13Spells() {
    Templates::Add(EnemyObjType::E13_Thunder, [](Object& object) { object.Add<E13_LightRay>(); });
    Templates::Add(EnemyObjType::E13_MagicBall, [](Object& object) { object.Add<E13_MagicBall>(); });
}

}  // namespace ember
