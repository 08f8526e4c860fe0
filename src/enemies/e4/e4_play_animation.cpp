/*
 * Builds a hammer fighter on MeleeController, adding ground effects to its blows and a leaping
 * skill with a chance to stun. `index` picks the skill's damage, stun chance and ground effect,
 * and whether a stumble follows.
 */
#include "enemies/e4/e4_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kCrusher = 0;
constexpr float kCrusherStunChance = 0.5f, kOtherStunChance = 0.2f, kStunSeconds = 0.5f;
constexpr float kLeapRise = 1;
constexpr float kStumble = 0.1f, kStumbleSeconds = 0.1f;

}  // namespace

E4_PlayAnimation::E4_PlayAnimation()
    : MeleeController({.spark = EffectType::E_SmallHammerFX, .sound = "e4_hammer"}),
      skillBox(AddAttackBox("skillBox", EffectType::E_HitBig)) {}

void E4_PlayAnimation::OnAttackEvent(std::string_view event) {
    // MOVE is handled entirely here and does not reach the base handler.
    if (event == EventNames::MOVE) return ShowDash();
    MeleeController::OnAttackEvent(event);
    if (event == EventNames::Start_Attack) ShowOnGround("enemies/e4/e4#thump");
}

void E4_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::Start_Attack) {
        const bool crushes = index == kCrusher;
        // One roll is made for each blow as the box is armed: 0.5 for variant 0, otherwise 0.2.
        const bool stuns = Rng().Chance(crushes ? kCrusherStunChance : kOtherStunChance);
        Arm(*skillBox, crushes ? kSkillFactor : 1, stuns ? DamageState::Stun : DamageState::None, kStunSeconds);
        ShowOnGround(crushes ? "enemies/e4/e4#quake" : "enemies/e4/e4#anvil_sparks");
    } else if (event == EventNames::MOVE) {
        Sound("e4_heave");
        ShowDash();
        Leap(kLeapRise);
    }
}

void E4_PlayAnimation::OnCompleteSkill() {
    MeleeController::OnCompleteSkill();
    // The stumble starts after the base has completed the skill. With Forward() at 1, a body at x
    // = 2 ends at 2.1.
    if (index == kCrusher) action.MoveXTo(object, object.Position().x + Forward() * kStumble, kStumbleSeconds);
}

void RegisterE4() { RegisterKit<E4_PlayAnimation>({.family = 4, .size = {0.95f, 1.5f}, .moveOnSkill = 8.5f}); }

}  // namespace ember
