/*
 * Describes how Ire and her skill objects are put together and files each builder under the key by
 * which it is later asked for. Her own builder gives her the point from which W's wave starts; the
 * others pair an effect with a trigger shape and an attack type. The blade template plays two
 * parts, standing blade and thread, so its trigger and stun are set up for the thread.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "heroes/ire/ire_play_animation.h"
#include "heroes/ire/ire_skill_objects.h"

namespace ember {
namespace {

// The box is raised by half its height when built, so it spans 0 to 0.5 above the object's origin
// and rests on the ground.
constexpr Vec2 kLineSize{Ire_Blade::kLength, 0.5f};
constexpr Vec2 kWaveSize{0.7f, 1.6f};
constexpr Vec2 kFieldSize{5, 2.6f};

void BuildIre(Object& object) {
    auto& ire = BuildHero<Ire_PlayAnimation>(object, HeroType::Ineria, EffectType::Kata_Impact);
    ire.shootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    AddHitBox(object, "normalBox", AttackType::A);
}

void BuildBlade(Object& object) {
    object.Add<Effect>("heroes/ire/ire#blade").sortingOrder = DrawOrder::kSkillObject;
    auto& blade = AddSkillObject<Ire_Blade>(object, Shape::Box(kLineSize, {0, kLineSize.y / 2}), AttackType::E);
    blade.SetDamage(0, DamageState::Stun, Ire_Blade::kStunSeconds);
    blade.effectType = EffectType::Kata_Impact;
}

void BuildWave(Object& object) {
    object.Add<Effect>("heroes/ire/ire#wave").sortingOrder = DrawOrder::kSkillObject;
    AddSkillObject<Ire_Skil2>(object, Shape::Box(kWaveSize), AttackType::W).effectType = EffectType::Kata_Impact;
}

void BuildField(Object& object) {
    // Sorted one step below the hero, unlike the blade and the wave, which use the order of skill
    // objects.
    object.Add<Effect>("heroes/ire/ire#field").sortingOrder = DrawOrder::kHero - 1;
    auto& field = AddSkillObject<Ire_Ult>(object, Shape::Box(kFieldSize, {0, kFieldSize.y / 2}), AttackType::R);
    field.effectType = EffectType::Kata_Impact;
}

}  // namespace

void RegisterIre() {
    Templates::Add(HeroType::Ineria, BuildIre);
    Templates::Add(PlayerCompositeType::Ire_Blade, BuildBlade);
    Templates::Add(PlayerCompositeType::Ire_Skill2, BuildWave);
    Templates::Add(PlayerCompositeType::Ire_Ult, BuildField);
}

}  // namespace ember
