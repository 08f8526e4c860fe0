/*
 * Assembles JinX, her projectiles and her trap in code, and registers a builder for each type with
 * Templates. A builder gives the object its effect, shape and attack type, and a projectile also
 * the speed and lifetime it flies with, so reach and burst size are tuned here while behaviour
 * lives in the classes. Both kinds of rocket share the class JinX_Rocket and differ by these
 * numbers and by which of its two launch methods starts them.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "heroes/jinx/jinx_input.h"
#include "heroes/jinx/jinx_play_animation.h"
#include "heroes/jinx/jinx_shots.h"
#include "heroes/jinx/jinx_trap.h"

namespace ember {
namespace {

struct Flight {
    float speed, seconds;
};
// Speed times seconds is the reach: 16 * 0.55 = 8.8 for a bullet, 13 * 0.9 = 11.7 for W, 9 * 1.6 =
// 14.4 for R.
constexpr Flight kBullet{16, 0.55f}, kLiveWire{13, 0.9f}, kMegaRocket{9, 1.6f};
// The launch adds 1.3 times the rocket's number, so even the first leaves at 5.3, and the second
// at 6.6.
constexpr float kRocketSpeed = 4;  // Q's first; each later one leaves faster.
constexpr float kRocketBurst = 1.3f, kMegaBurst = 2.4f;

constexpr Vec2 kBulletSize{0.45f, 0.14f}, kLiveWireSize{0.9f, 0.5f};
constexpr Vec2 kRocketSize{0.4f, 0.18f}, kMegaHeadSize{0.7f, 0.5f}, kMegaHeadCentre{0.6f, 0};
constexpr Vec2 kTrapJaws{1.1f, 1.1f};

void BuildJinX(Object& object) {
    auto& jinx = BuildHero<JinX_PlayAnimation, JinX_Input>(object, HeroType::JinX, EffectType::Jinx_NormalImpact);
    Skeleton& skeleton = object.Get<Skeleton>();
    jinx.jinxInput = object.Get<JinX_Input>();
    jinx.normalShootPoint = jinx.skill2ShootPoint = jinx.skill4ShootPoint = skeleton.AddPoint("muzzle");
    jinx.skill1ShootPoint = skeleton.AddPoint("rackMouth");
    jinx.skill3ShootPoint = skeleton.AddPoint("throwHand");
}

template <class T>
T& BuildFlying(Object& object, std::string_view effect, Shape shape, AttackType type, Flight flight) {
    AddSkillEffect(object, effect);
    T& shot = AddSkillObject<T>(object, shape, type);
    shot.speed = flight.speed;
    shot.timeExist = flight.seconds;
    return shot;
}

void BuildBullet(Object& object) {
    BuildFlying<JinX_Bullet>(object, "heroes/jinx/jinx#bullet", Shape::Box(kBulletSize), AttackType::A, kBullet);
}

void BuildLiveWire(Object& object) {
    BuildFlying<JinX_Skill2Bullet>(object, "heroes/jinx/jinx#live_wire", Shape::Box(kLiveWireSize), AttackType::W,
                                   kLiveWire)
        .pierces = true;
}

void BuildRocket(Object& object) {
    auto& rocket = BuildFlying<JinX_Rocket>(object, "heroes/jinx/jinx#rocket", Shape::Box(kRocketSize), AttackType::Q,
                                            {kRocketSpeed, 0});
    rocket.rangeUltAT = kRocketBurst;
    rocket.burst = EffectType::Jinx_Skill1Exp;
}

void BuildMegaRocket(Object& object) {
    auto& rocket = BuildFlying<JinX_Rocket>(object, "heroes/jinx/jinx#mega_rocket",
                                            Shape::Box(kMegaHeadSize, kMegaHeadCentre), AttackType::R, kMegaRocket);
    rocket.rangeUltAT = kMegaBurst;
    // The same offset as the collision box, so the burst opens at the rocket's head and not at its
    // origin.
    rocket.headAhead = kMegaHeadCentre.x;
    rocket.burst = EffectType::Jinx_Skill4Exp;
}

void BuildTrap(Object& object) {
    AddSkillEffect(object, "heroes/jinx/jinx#trap_flight", DrawOrder::kHero - 1);
    // Raised by half its height, the box stands on the object's origin, from y 0 to 1.1.
    AddSkillObject<JinX_Trap>(object, Shape::Box(kTrapJaws, {0, kTrapJaws.y / 2}), AttackType::E);
}

}  // namespace

void RegisterJinX() {
    Templates::Add(HeroType::JinX, BuildJinX);
    Templates::Add(PlayerCompositeType::JinX_Bullet, BuildBullet);
    Templates::Add(PlayerCompositeType::JinX_Skill2Bullet, BuildLiveWire);
    Templates::Add(PlayerCompositeType::JinX_Rocket, BuildRocket);
    Templates::Add(PlayerCompositeType::JinX_MegaRocket, BuildMegaRocket);
    Templates::Add(PlayerCompositeType::JinX_Trap, BuildTrap);
}

}  // namespace ember
