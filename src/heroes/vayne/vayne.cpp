/*
 * Builds Vayne, her two sizes of arrow and W's decoy, and registers a builder for each template
 * key. The arrows share one builder and differ only in their box; what sets one shot apart from
 * another is written by Vayne_Arrow::Shoot at each cast.
 */
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "heroes/vayne/vayne_arrow.h"
#include "heroes/vayne/vayne_input.h"
#include "heroes/vayne/vayne_play_animation.h"
#include "heroes/vayne/vayne_shadow_clone.h"

namespace ember {
namespace {

constexpr std::string_view kRig = "heroes/vayne/vayne";
constexpr Vec2 kArrowSize{0.7f, 0.16f}, kStakeSize{0.9f, 0.3f};
constexpr Vec2 kDecoySize{0.6f, 1.5f};
constexpr Color kShadowTint = Color::Hex(0x8a5a9e);  // The decoy is her figure in dusk and violet.

void BuildVayne(Object& object) {
    auto& vayne = BuildHero<VaynePlayAnimation, Vayne_Input>(object, HeroType::Valkyrie, EffectType::Vayne_Impact);
    // Q's dash speed is handed to her status here, once, when she is built.
    object.Get<Player>().status.moveOnSkill = VaynePlayAnimation::speedInQ;
    vayne.shootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    vayne.moonlight = AddAura(object, "heroes/vayne/vayne#moonlight");
}

void BuildArrow(Object& object, Vec2 size) {
    AddSkillEffect(object, "heroes/vayne/vayne#arrow", DrawOrder::kSkillObject);
    // The look and the attack type are only starting values: Shoot replaces both, also for E's
    // stake.
    AddSkillObject<Vayne_Arrow>(object, Shape::Box(size), AttackType::A);
}

void BuildShadowClone(Object& object) {
    auto& skeleton = object.Add<Skeleton>(kRig);
    skeleton.sortingOrder = DrawOrder::kHero - 1;
    skeleton.groundY = Resolution::Ins->groundY;
    skeleton.color = kShadowTint;
    // A trigger between the player's layer and the enemies' attacks, standing on the origin. It is
    // how missiles reach Vayne_ShadowClone::OnTriggerEnter.
    object.Add<Collider>(Collider::Trigger, Shape::Box(kDecoySize, {0, kDecoySize.y / 2}), Layers::kPlayer,
                         Layers::kEnemyAttack);
    // Comes after the skeleton, which its OnCreate looks up on the same object.
    object.Add<Vayne_ShadowClone>();
}

}  // namespace

void RegisterVayne() {
    Templates::Add(HeroType::Valkyrie, BuildVayne);
    Templates::Add(PlayerCompositeType::Vayne_Arrow, [](Object& object) { BuildArrow(object, kArrowSize); });
    Templates::Add(PlayerCompositeType::Vayne_Skill3, [](Object& object) { BuildArrow(object, kStakeSize); });
    Templates::Add(PlayerCompositeType::Vayne_ShadowClone, BuildShadowClone);
}

}  // namespace ember
