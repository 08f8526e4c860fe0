/*
 * Assembles Jhin and his projectiles, trap and blasts, and files each builder under its pool key.
 * Two skills are split into a carrier and a blast: the trap and the ultimate's shot have no attack
 * type of their own, while the bloom and the burst strike as E and R. The sizes and timings at the
 * top are shared out to the builders below, so tuning them needs no change to the skills' logic.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/jhin/jhin_grenade.h"
#include "heroes/jhin/jhin_input.h"
#include "heroes/jhin/jhin_play_animation.h"
#include "heroes/jhin/jhin_shots.h"
#include "heroes/jhin/jhin_trap.h"

namespace ember {
namespace {

constexpr Color kLaserColor = Color::Hex(0x3ae07e);
constexpr float kLaserCore = 0.35f;

// A shot's trigger trails a unit behind its head, so that it finds an enemy who stands within the reach of the gun.
constexpr Vec2 kShotSize{1.25f, 0.2f}, kShotCentre{-0.4f, 0};
// The trigger reaches from 1 behind the head to 0.6 ahead of it.
constexpr Vec2 kLongSightSize{1.6f, 0.5f}, kLongSightCentre{-0.2f, 0};
constexpr Vec2 kUltShotSize{0.5f, 0.3f};
constexpr float kGrenadeRadius = 0.25f;
constexpr Vec2 kTrapSize{1, 0.5f};
// The circle's centre is lifted by half the radius, so it covers heights from -0.9 to 2.7 and
// favours what stands above the ground.
constexpr float kBloomRadius = 1.8f, kBloomDelay = 0.05f, kBloomShake = 0.08f;
// Raised by half its height, the burst covers 0 to 2 above the point where it appears.
constexpr Vec2 kUltBurstSize{1.8f, 2};
constexpr float kUltBurstSeconds = 0.3f, kUltBurstShake = 0.05f;

void BuildJhin(Object& object) {
    auto& jhin = BuildHero<Jhin_PlayAnimation, Jhin_Input>(object, HeroType::KraJin, EffectType::Jhin_Impact);
    jhin.muzzle = object.Get<Skeleton>().AddPoint("tip");
    auto& line = object.AddChild("laser").Add<LineRenderer>("effects/shapes#beam", 0.1f, kLaserColor);
    line.core = kLaserCore;
    line.glow = 0.5f;
    line.sortingOrder = DrawOrder::kSkillObject;
    // The laser starts hidden; the hero keeps a reference to it, through which it can be shown.
    line.object.Hide();
    jhin.line = line;
}

void BuildShot(Object& object) {
    object.Add<SpriteRenderer>().sortingOrder = DrawOrder::kSkillObject;
    AddSkillObject<Jhin_Bullet>(object, Shape::Box(kShotSize, kShotCentre), AttackType::A);
}

void BuildLongSight(Object& object) {
    AddSkillEffect(object, "heroes/jhin/jhin#long_sight");
    // Set for this shot alone among the ones built here.
    AddSkillObject<Jhin_Skill2>(object, Shape::Box(kLongSightSize, kLongSightCentre), AttackType::W).pierces = true;
}

void BuildGrenade(Object& object) {
    object.Add<Effect>("heroes/jhin/jhin#grenade").sortingOrder = DrawOrder::kSkillObject;
    // A small trigger is enough: contact counts only with the enemy the grenade is flying to, and
    // it also strikes at the end of its arc without any contact.
    AddSkillObject<Jhin_LuuDan>(object, Shape::Circle(kGrenadeRadius), AttackType::Q);
}

void BuildTrap(Object& object) {
    // One step below the hero's order, where the other objects here use the order of skill objects
    // or a skill effect.
    object.Add<Effect>("heroes/jhin/jhin#trap_slide").sortingOrder = DrawOrder::kHero - 1;
    AddSkillObject<Jhin_Skill3>(object, Shape::Box(kTrapSize, {0, kTrapSize.y / 2}), AttackType::None);
}

void BuildBloom(Object& object) {
    AddSkillEffect(object, "heroes/jhin/jhin#bloom");
    auto& bloom = AddSkillObject<AreaStrike>(object, Shape::Circle(kBloomRadius, {0, kBloomRadius / 2}), AttackType::E);
    // The strike comes 0.05 seconds after the bloom appears rather than with its first frame.
    bloom.hitDelay = kBloomDelay;
    bloom.shake = kBloomShake;
}

void BuildUltShot(Object& object) {
    AddSkillEffect(object, "heroes/jhin/jhin#ult_shot");
    AddSkillObject<Jhin_Skill4>(object, Shape::Box(kUltShotSize), AttackType::None);
}

void BuildUltBurst(Object& object) {
    AddSkillEffect(object, "heroes/jhin/jhin#ult_burst");
    const Shape burst = Shape::Box(kUltBurstSize, {0, kUltBurstSize.y / 2});
    auto& strike = AddSkillObject<AreaStrike>(object, burst, AttackType::R);
    strike.hitSeconds = kUltBurstSeconds;
    strike.shake = kUltBurstShake;
}

}  // namespace

void RegisterJhin() {
    Templates::Add(HeroType::KraJin, BuildJhin);
    Templates::Add(PlayerCompositeType::Jhin_Bullet, BuildShot);
    Templates::Add(PlayerCompositeType::Jhin_Skill2Bullet, BuildLongSight);
    Templates::Add(PlayerCompositeType::Jhin_LuuDan, BuildGrenade);
    Templates::Add(PlayerCompositeType::Jhin_Skill3, BuildTrap);
    Templates::Add(PlayerCompositeType::Jhin_Skill3Exp, BuildBloom);
    Templates::Add(PlayerCompositeType::Jhin_Skill4Bullet, BuildUltShot);
    Templates::Add(PlayerCompositeType::Jhin_Skill4Exp, BuildUltBurst);
}

}  // namespace ember
