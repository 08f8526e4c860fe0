/*
 * Builds Pyke and his three skill objects: each builder puts the picture, the hit shape and the
 * component on an empty object, and RegisterPyke ties the builders to their template keys. The
 * sizes here are the reach of the hits, while the behaviour lies in the components.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "heroes/pyke/pyke.h"
#include "heroes/pyke/pyke_input.h"
#include "heroes/pyke/pyke_play_animation.h"
#include "heroes/pyke/pyke_skill_objects.h"

namespace ember {
namespace {

// The centre is moved back along the shaft because the object's position is the point, not the
// middle of the head.
constexpr Vec2 kSpearHead{1, 0.35f}, kSpearHeadCentre{-0.35f, 0};  // The picture's origin is its point.
constexpr float kSpearLength = 1.08f;
constexpr Vec2 kSerpentReach{2, 1.4f}, kSerpentCentre{0.9f, -0.1f};  // Before its width is stretched.
constexpr Vec2 kStrikeReach{5, 2.4f};
constexpr float kStrikeShake = 0.12f;
constexpr float kStunSeconds = 2.5f;

void BuildPyke(Object& object) {
    auto& pyke = BuildHero<Pyke_PlayAnimation, Pyke_Input, Pyke>(object, HeroType::Pykel, EffectType::None);
    // The skeleton has to be on the object by now, as the point is added to it.
    pyke.shootPoint = object.Get<Skeleton>().AddPoint("tip");
    // His sparks are his own: the hits show none of the shared ones.
    AddHitBox<Pyke_HitBox>(object, "at12Box", AttackType::A);
}

void BuildSpear(Object& object) {
    AddSkillEffect(object, "heroes/pyke/pyke#spear_flight");
    auto& spear = AddSkillObject<Pyke_Spear>(object, Shape::Box(kSpearHead, kSpearHeadCentre), AttackType::Q);
    // The rope hangs 1.08 behind the point, at the butt, one step below the spear in draw order.
    // Pyke_Spear::Update measures from this child to his hands, so moving it changes the rope's
    // length.
    spear.rope = object.AddChild("rope", {-kSpearLength, 0})
                     .Add<SpriteRenderer>("heroes/pyke/pyke#line", DrawOrder::kSkillObject - 1);
}

void BuildSerpent(Object& object) {
    AddSkillEffect(object, "heroes/pyke/pyke#serpent");
    auto& serpent = AddSkillObject<Pyke_Snake>(object, Shape::Box(kSerpentReach, kSerpentCentre), AttackType::E);
    serpent.SetDamage(0, DamageState::Stun, kStunSeconds);
}

void BuildStrike(Object& object) {
    AddSkillEffect(object, "heroes/pyke/pyke#anchor_strike");
    // Raised by half its height, 2.4 / 2 = 1.2, so that the box stands on the object's origin
    // instead of reaching below it.
    const Shape around = Shape::Box(kStrikeReach, {0, kStrikeReach.y / 2});
    auto& strike = AddSkillObject<Pyke_Skill4>(object, around, AttackType::R);
    strike.shake = kStrikeShake;
}

}  // namespace

void RegisterPyke() {
    Templates::Add(HeroType::Pykel, BuildPyke);
    Templates::Add(PlayerCompositeType::Pyke_Spear, BuildSpear);
    Templates::Add(PlayerCompositeType::Pyke_Snake, BuildSerpent);
    Templates::Add(PlayerCompositeType::Pyke_Skill4, BuildStrike);
}

}  // namespace ember
