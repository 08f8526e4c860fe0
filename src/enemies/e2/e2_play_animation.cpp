/*
 * Adds a two-variant skill to MeleeController, which is handed the effect, sound and speed of the
 * normal lunge. Both variants arm the same box on Start_Attack and differ in how they travel
 * there.
 */
#include "enemies/e2/e2_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kDasher = 0;

}  // namespace

E2_PlayAnimation::E2_PlayAnimation()
    : MeleeController({.spark = EffectType::E_Slash2, .sound = "e2_lunge", .lungeSpeed = 6}),
      skillBox(AddAttackBox("skillBox", EffectType::E_SlashSkill)) {}

void E2_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::Start_Attack) {
        Sound("e2_flourish");
        Arm(*skillBox, kSkillFactor);
        if (index != kDasher) ShowOnGround("enemies/e2/e2#falling_cut");
    } else if (event == EventNames::MOVE) {
        Sound(index == kDasher ? AudioType::e_skillluot2 : AudioType::e_nhaydamda1);
        ShowDash();
        // A rise of 0 keeps variant 0 level, so it needs the Halt on MOVE_END2; a leap ignores
        // that event.
        Leap(index == kDasher ? 0 : value);
    } else if (event == EventNames::MOVE_END2 && index == kDasher) {
        Halt();
    }
}

void RegisterE2() { RegisterKit<E2_PlayAnimation>({.family = 2, .size = {0.55f, 1.6f}, .moveOnSkill = 9.5f}); }

}  // namespace ember
