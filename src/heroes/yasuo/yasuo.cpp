/*
 * Registers the builders for Yasuo and for the two pooled objects that his skills send out, the
 * tornado and the wind wall. The hero's boxes are tied to his animation driver here, and the
 * driver later sets their type and flags as each attack begins.
 */
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/yasuo/yasuo_play_animation.h"

namespace ember {
namespace {

// Together they give a flight of about 7.7 units.
constexpr float kTornadoSpeed = 7, kTornadoSeconds = 1.1f;
constexpr Vec2 kTornadoSize{1.1f, 2.6f}, kTornadoCentre{0, 0.9f};
constexpr Vec2 kWallSize{0.5f, 3.2f}, kWallCentre{0, 1.1f};
// Counted from the moment the wall has risen, not from its appearance.
constexpr float kWallSeconds = 3.5f;

void BuildYasuo(Object& object) {
    auto& yasuo = BuildHero<Yasuo_PlayAnimation>(object, HeroType::Hasagi, EffectType::Yasuo_Impact);
    yasuo.shootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    yasuo.gale = AddAura(object, "heroes/yasuo/yasuo#stacks");
    yasuo.normalBox = AddHitBox<Yasuo_Attack>(object, "normalBox", AttackType::Q);
    yasuo.skill3_1Box = AddHitBox<Yasuo_Attack>(object, "skill3_1Box", AttackType::E);
    // The type None marks the slash: Yasuo_Attack rolls its damage as Q's and may turn it into a
    // knock-up.
    yasuo.skill3_2Box = AddHitBox<Yasuo_Attack>(object, "skill3_2Box", AttackType::None);
}

void BuildTornado(Object& object) {
    AddSkillEffect(object, "heroes/yasuo/yasuo#tornado");
    auto& tornado = AddSkillObject<Yasuo_Tornado>(object, Shape::Box(kTornadoSize, kTornadoCentre), AttackType::R);
    tornado.speed = kTornadoSpeed;
    tornado.timeExist = kTornadoSeconds;
}

void BuildWindWall(Object& object) {
    object.Add<SpriteRenderer>("heroes/yasuo/yasuo#wall", DrawOrder::kSkillObject);
    // The wall sits on the player's layer and is set to meet enemy attacks, so enemies themselves
    // don't trigger it.
    object.Add<Collider>(Collider::Trigger, Shape::Box(kWallSize, kWallCentre), Layers::kPlayer, Layers::kEnemyAttack);
    object.Add<Yasuo_WinWall>().timeExist = kWallSeconds;
}

}  // namespace

void RegisterYasuo() {
    Templates::Add(HeroType::Hasagi, BuildYasuo);
    Templates::Add(PlayerCompositeType::ys_Tornado, BuildTornado);
    Templates::Add(PlayerCompositeType::ys_WinWall, BuildWindWall);
}

}  // namespace ember
