/*
 * Adds a standing skill to MeleeController: Start_Attack arms either one heavy box or three
 * lighter ones, and the other skill events are ignored.
 */
#include "enemies/e3/e3_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kCleaver = 0;

}  // namespace

E3_PlayAnimation::E3_PlayAnimation()
    : MeleeController({.spark = EffectType::E_Slash, .sound = "e3_sweep", .lungeSpeed = 3}),
      skill1Box(AddAttackBox("skill1Box", EffectType::E_SlashSkill)),
      skillBoxes{AddAttackBox("skillBox1", EffectType::E_Slash), AddAttackBox("skillBox2", EffectType::E_Slash),
                 AddAttackBox("skillBox3", EffectType::E_Slash)} {}

void E3_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event != EventNames::Start_Attack) return;
    if (index == kCleaver) {
        Arm(*skill1Box, kSkillFactor);
        ShowOnGround("enemies/e3/e3#cleave");
    } else {
        // The boxes are armed together, without kSkillFactor; nothing in this loop spaces the
        // hits.
        for (const auto& box : skillBoxes) Arm(*box);
        ShowOnGround("enemies/e3/e3#three_blades");
    }
}

// No skill event here moves the body, so moveOnSkill is not given.
void RegisterE3() { RegisterKit<E3_PlayAnimation>({.family = 3, .size = {0.75f, 1.7f}}); }

}  // namespace ember
