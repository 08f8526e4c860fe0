/*
 * Builds the objects of Ashe's kit and registers each builder under its key, which has to happen
 * before that key is asked for. Both kinds of arrow share one class and differ here in picture,
 * hit box and attack type. The bird and the burst get no hit shape, since their work is to spawn
 * what comes next.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/ashe/ashe_ice.h"
#include "heroes/ashe/ashe_missle.h"
#include "heroes/ashe/ashe_play_animation.h"

namespace ember {
namespace {

constexpr Vec2 kArrowSize{0.7f, 0.16f};
// Only the head hits: the box spans 1.2 to 2.2 units ahead of the tail.
constexpr Vec2 kGreatHeadSize{1, 0.8f}, kGreatHeadCentre{1.7f, 0};  // The picture's origin is its tail.
constexpr Vec2 kIceFieldSize{5, 2.6f};
constexpr float kIceFieldShake = 0.12f;

void BuildAshe(Object& object) {
    auto& ashe = BuildHero<Ashe_PlayAnimation>(object, HeroType::Ashen, EffectType::Ashe_Impact);
    ashe.normalPoint = object.Get<Skeleton>().AddPoint("normalPoint");
    ashe.frost = AddAura(object, "heroes/ashe/ashe#frost");
}

void BuildArrow(Object& object) {
    // No picture is set here; Ashe_Missle::Shoot picks one at every shot.
    object.Add<SpriteRenderer>().sortingOrder = DrawOrder::kSkillObject;
    AddSkillObject<Ashe_Missle>(object, Shape::Box(kArrowSize), AttackType::A);
}

void BuildGreatArrow(Object& object) {
    AddSkillEffect(object, "heroes/ashe/ashe#great_arrow");
    AddSkillObject<Ashe_Missle>(object, Shape::Box(kGreatHeadSize, kGreatHeadCentre), AttackType::R);
}

void BuildBird(Object& object) {
    AddSkillEffect(object, "heroes/ashe/ashe#bird");
    object.Add<Ashe_BlueBird>();
}

void BuildBurst(Object& object) {
    AddSkillEffect(object, "heroes/ashe/ashe#bird_burst");
    object.Add<Ashe_IceExp>();
}

void BuildIceField(Object& object) {
    AddSkillEffect(object, "heroes/ashe/ashe#ice_field", DrawOrder::kHero - 1);
    // Raised by half its height, 1.3, so that the field stands on its origin instead of reaching
    // below it.
    const Shape field = Shape::Box(kIceFieldSize, {0, kIceFieldSize.y / 2});
    // It has no attack type because Ashe_BigIceExp works out its own damage when it appears.
    AddSkillObject<Ashe_BigIceExp>(object, field, AttackType::None).shake = kIceFieldShake;
}

}  // namespace

void RegisterAshe() {
    Templates::Add(HeroType::Ashen, BuildAshe);
    Templates::Add(PlayerCompositeType::Ashe_NormalMissle, BuildArrow);
    Templates::Add(PlayerCompositeType::Ashe_Ult, BuildGreatArrow);
    Templates::Add(PlayerCompositeType::Ashe_BuleBird, BuildBird);
    Templates::Add(PlayerCompositeType::Ashe_SmallIce, BuildBurst);
    Templates::Add(PlayerCompositeType::Ashe_BigIce, BuildIceField);
}

}  // namespace ember
