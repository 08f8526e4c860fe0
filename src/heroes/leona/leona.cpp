/*
 * Builds the templates for Leona, her guard's blast and R's pillar, and registers them under the
 * keys by which they are taken. The hit-boxes and areas get their attack type here, which
 * Leona_Attack later reads to choose between leaving a mark and spending one.
 */
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "heroes/leona/leona_attack.h"
#include "heroes/leona/leona_play_animation.h"

namespace ember {
namespace {

constexpr float kDashSpeed = 9;
constexpr float kShieldStunSeconds = 2;
constexpr float kBlastRadius = 2.2f;
constexpr float kBlastShake = 0.06f, kPillarShake = 0.14f;
constexpr Vec2 kPillarSize{3.6f, 6};
constexpr float kPillarDelay = 0.3f;  // Until the light reaches the ground in its effect.
constexpr float kPillarStunSeconds = 3;

void BuildLeona(Object& object) {
    auto& leo = BuildHero<Leona_PlayAnimation>(object, HeroType::Lena, EffectType::Leona_Impact);
    // E's long dash multiplies this by 1.5, for a speed of 13.5.
    object.Get<Player>().status.moveOnSkill = kDashSpeed;
    leo.shootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    AddHitBox<Leona_Attack>(object, "at12Box", AttackType::A);
    AddHitBox<Leona_Attack>(object, "skill1Box", AttackType::Q).SetDamage(0, DamageState::Stun, kShieldStunSeconds);
    // Kept on the hero because the third normal attack and E share this box, and each sets its
    // type as it strikes.
    leo.skill3Box = AddHitBox<Leona_Attack>(object, "skill3Box", AttackType::A);
}

void BuildBlast(Object& object) {
    AddSkillEffect(object, "heroes/leona/leona#blast");
    AddSkillObject<Leona_Exp>(object, Shape::Circle(kBlastRadius), AttackType::W).shake = kBlastShake;
}

void BuildPillar(Object& object) {
    AddSkillEffect(object, "heroes/leona/leona#pillar");
    // Raised by half its height, 3 of 6, so the column stands on the object's origin, which
    // Leona_Ultimate puts on the ground.
    const Shape column = Shape::Box(kPillarSize, {0, kPillarSize.y / 2});
    auto& pillar = AddSkillObject<Leona_Ultimate>(object, column, AttackType::R);
    pillar.hitDelay = kPillarDelay;
    pillar.shake = kPillarShake;
    pillar.SetDamage(0, DamageState::Stun, kPillarStunSeconds);
}

}  // namespace

void RegisterLeona() {
    Templates::Add(HeroType::Lena, BuildLeona);
    Templates::Add(PlayerCompositeType::Leona_Exp, BuildBlast);
    Templates::Add(PlayerCompositeType::Leona_Ult, BuildPillar);
}

}  // namespace ember
