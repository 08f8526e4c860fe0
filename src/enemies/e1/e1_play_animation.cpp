/*
 * Turns the animation events of a melee skill into sound, an armed attack box and a lunge. The
 * lunge runs until a later event halts it, which the variant with index 2 ignores.
 */
#include "enemies/e1/e1_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

// Variants count from 0, so this is the third.
constexpr int kSkidder = 2;

}  // namespace

E1_PlayAnimation::E1_PlayAnimation()
    : MeleeController({.spark = EffectType::E_Slash, .sound = AudioType::e1_dam1, .lungeSpeed = 3}),
      skillBox(AddAttackBox("skillBox", EffectType::E_SlashSkill)) {}

void E1_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::Start_Attack) {
        Sound(skillSound);
        Arm(*skillBox, kSkillFactor);
    } else if (event == EventNames::MOVE) {
        Sound(dashSound);
        ShowDash();
        Lunge(entity->status.moveOnSkill);
    } else if (event == EventNames::MOVE_END2 && index != kSkidder) {
        Halt();
    }
}

void RegisterE1() { RegisterKit<E1_PlayAnimation>({.family = 1, .moveOnSkill = 9}); }

}  // namespace ember
