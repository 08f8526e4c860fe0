/*
 * Builds the hero and the four kinds of object her skills put on the field. Each builder fills the
 * object it is given with pictures, hit shapes and skill components, and sets the references those
 * components need. RegisterAkali() files the builders under the types by which they are later
 * asked for.
 */
#include <array>

#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/akali/akali_play_animation.h"
#include "heroes/akali/akali_skills.h"

namespace ember {
namespace {

// The Q fan's knives: where each leaves the hand, and its line from the fan's own.
struct FanKnife {
    Vec2 at;
    float degrees;
};
// The outer knives mirror each other about the middle one. In a fan turned to -45 degrees the
// three lines run at -23, -45 and -67.
constexpr std::array kFan{FanKnife{{0.05f, 0.18f}, 22}, FanKnife{{0.1f, 0}, 0}, FanKnife{{0.05f, -0.18f}, -22}};
constexpr float kKnifeScale = 1.4f;  // Thrown, a thorn is drawn larger than in her hand.
constexpr Vec2 kKnifeSize{0.32f, 0.1f};
constexpr Vec2 kKunaiSize{0.12f, 0.45f};
constexpr Vec2 kDartSize{0.45f, 0.35f};

// Akali_PlayAnimation uses the shoot point, `at3` and `ultAtk` without testing them, so all three
// must be set here. The first box is not kept, since her code never retypes it; `at3` starts as A
// and becomes E during the dash.
void BuildAkali(Object& object) {
    auto& akali = BuildHero<Akali_PlayAnimation>(object, HeroType::Akeni, EffectType::Akali_Impact);
    akali.skill1ShootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    AddHitBox(object, "at12Box", AttackType::A);
    akali.at3 = AddHitBox(object, "at3Box", AttackType::A);
    akali.ultAtk = AddHitBox(object, "ultBox", AttackType::R);
}

void BuildFan(Object& object) {
    auto& fan = object.Add<Akali_Knife>();
    fan.timeExist = 1;
    for (const FanKnife& line : kFan) {
        Object& child = object.AddChild("knife", line.at);
        child.SetLocalRotation(line.degrees);
        child.SetLocalScale(kKnifeScale);
        child.Add<SpriteRenderer>("heroes/akali/akali#thorn", DrawOrder::kSkillObject);
        AddHeroTrigger(child, Shape::Box(kKnifeSize));
        auto& knife = child.Add<Akali_Childknife>();
        knife.type = AttackType::Q;
        // The same offset that places the child in the fan; the two have to agree.
        knife.basePos = line.at;
        fan.childs.emplace_back(knife);
    }
}

void BuildRing(Object& object) {
    // The ring sits one layer below the kunai and its smoke two, so that the kunai show in front
    // of both.
    object.Add<Effect>("heroes/akali/akali#ring").sortingOrder = DrawOrder::kSkillObject - 1;
    Object& smoke = object.AddChild("smoke");
    smoke.Add<Effect>("heroes/akali/akali#ring_smoke").sortingOrder = DrawOrder::kSkillObject - 2;
    object.Add<Akali_Circle>().smoke = smoke;
}

void BuildKunai(Object& object) {
    object.Add<Effect>("heroes/akali/akali#kunai").sortingOrder = DrawOrder::kSkillObject;
    AddHeroTrigger(object, Shape::Box(kKunaiSize));
    object.Add<Akali_Kunai_Part>();
}

void BuildDart(Object& object) {
    object.Add<Effect>("heroes/akali/akali#dart").sortingOrder = DrawOrder::kSkillObject;
    AddSkillObject<Akali_PhiTieu>(object, Shape::Box(kDartSize), AttackType::E);
}

}  // namespace

void RegisterAkali() {
    Templates::Add(HeroType::Akeni, BuildAkali);
    Templates::Add(PlayerCompositeType::Akali_Knife, BuildFan);
    // Akali_Kunai is the ring and Akali_Kunai_Part the kunai itself. OnInstanceKunai() asks for
    // the former as an Akali_Circle, so BuildRing has to add that component.
    Templates::Add(PlayerCompositeType::Akali_Kunai, BuildRing);
    Templates::Add(PlayerCompositeType::Akali_Kunai_Part, BuildKunai);
    Templates::Add(PlayerCompositeType::Akali_PhiTieu, BuildDart);
}

}  // namespace ember
