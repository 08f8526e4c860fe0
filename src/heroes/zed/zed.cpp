/*
 * Builds and registers the four objects of Zed's kit: the hero, his shadow, his star and the mark.
 * The shadow is no hero but a skeleton with a driver of its own, so its spin's hit-box is put
 * together here by hand. What is built carries no owner yet; the shadow and the star are given
 * their hero when they are called.
 */
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "heroes/zed/zed_play_animation.h"
#include "heroes/zed/zed_shadow.h"

namespace ember {
namespace {

constexpr float kStepOnQ = 3;
constexpr Vec2 kStarSize{0.42f, 0.42f};
constexpr Color kShade = Color::Hex(0x6450a8, 0.85f);  // Ink, with the light of his rings let through.

void BuildZed(Object& object) {
    auto& zed = BuildHero<Zed_PlayAnimation>(object, HeroType::Zeld, EffectType::Zed_Impact);
    object.Get<Player>().status.moveOnSkill = kStepOnQ;
    zed.shootPoint = object.Get<Skeleton>().AddPoint("near");
    AddHitBox<Zed_Attack>(object, "normalBox", AttackType::A);
    AddHitBox<Zed_Attack>(object, "skill3Box", AttackType::E);
}

void BuildShadow(Object& object) {
    auto& skeleton = object.Add<Skeleton>("heroes/zed/shadow");
    // One step below the heroes, so that Zed is drawn over his shadow where the two overlap.
    skeleton.sortingOrder = DrawOrder::kHero - 1;
    skeleton.color = kShade;
    auto& shadow = object.Add<Zed_ShadowPlayAnimation>();
    shadow.shootPoint = skeleton.AddPoint("near");
    // Its spin hits as his does, but is never the combo's.
    Object& box = object.AddChild("skill3Box");
    AddHeroTrigger(box, {});
    skeleton.BindBox("skill3Box", box);
    // The spin's hero is left unset here; SetUp fills it in each time a shadow is called.
    auto& spin = box.Add<PlayerAttack>();
    spin.type = AttackType::E;
    spin.effectType = EffectType::Zed_Impact;
    shadow.spin = spin;
}

void BuildStar(Object& object) {
    object.Add<Effect>("heroes/zed/zed#star").sortingOrder = DrawOrder::kSkillObject;
    auto& star = AddSkillObject<Zed_Darts>(object, Shape::Box(kStarSize), AttackType::Q);
    // The star goes on through those it hits, so one throw can hurt several enemies in a row.
    star.pierces = true;
    star.timeExist = Zed_Darts::kTimeToDisable;
}

void BuildMark(Object& object) {
    object.Add<Effect>("heroes/zed/zed#mark").sortingOrder = DrawOrder::kSkillObject;
    object.Add<Zed_Mark>();
}

}  // namespace

void RegisterZed() {
    Templates::Add(HeroType::Zeld, BuildZed);
    Templates::Add(PlayerCompositeType::Zed_Shadow, BuildShadow);
    Templates::Add(PlayerCompositeType::Zed_PhiTieu, BuildStar);
    Templates::Add(PlayerCompositeType::Zed_Mark, BuildMark);
}

}  // namespace ember
