/*
 * Registers builders for Lucian, his bolt and his comet, so that each can be created from its pool
 * key. The builders add the looks, colliders and skill components, and set the references that
 * those components later use without checking, such as the muzzle point.
 */
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "heroes/lucian/lucian_get_input.h"
#include "heroes/lucian/lucian_missle.h"
#include "heroes/lucian/lucian_play_animation.h"

namespace ember {
namespace {

constexpr float kLungeSpeed = 7;
constexpr Vec2 kBoltSize{0.7f, 0.22f};
constexpr Vec2 kCometSize{0.5f, 0.5f};
constexpr float kBurstRadius = 1.5f;

void BuildLucian(Object& object) {
    auto& lucian =
        BuildHero<Lucian_PlayerPlayAnimation, Lucian_GetInput>(object, HeroType::Lucy, EffectType::Lucian_Impact);
    // E multiplies this by its own factor of 1.6, so his dash is asked for at 7 * 1.6 = 11.2.
    object.Get<Player>().status.moveOnSkill = kLungeSpeed;
    lucian.shootPoint = object.Get<Skeleton>().AddPoint("tip");
}

void BuildBolt(Object& object) {
    AddSkillEffect(object, "heroes/lucian/lucian#bolt");
    AddSkillObject<LucianMissle>(object, Shape::Box(kBoltSize), AttackType::A);
}

void BuildComet(Object& object) {
    AddSkillEffect(object, "heroes/lucian/lucian#comet");
    auto& comet = AddSkillObject<Lucian_WMissle>(object, Shape::Box(kCometSize), AttackType::W);
    // Lucian_WMissle switches between these two colliders on every launch, so both must be set
    // before its first OnInstance.
    comet.col_In = object.Get<Collider>();
    comet.col_Out = AddHeroTrigger(object, Shape::Circle(kBurstRadius));
}

}  // namespace

void RegisterLucian() {
    Templates::Add(HeroType::Lucy, BuildLucian);
    Templates::Add(PlayerCompositeType::Lucian_Missle, BuildBolt);
    Templates::Add(PlayerCompositeType::Lucian_W, BuildComet);
}

}  // namespace ember
