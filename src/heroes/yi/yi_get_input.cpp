/*
 * Runs the common input first; then, once the meditation can be broken off, W ends it, while Q or
 * E ends it and goes straight into its own skill.
 */
#include "heroes/yi/yi_get_input.h"

#include "battle/hero/count_down_skill.h"
#include "heroes/yi/yi_play_animation.h"

namespace ember {

void Yi_GetInput::GetInputInAndroid() {
    GetInput::GetInputInAndroid();

    auto& yi = object.Get<Yi_PlayAnimation>();
    if (!yi.isOnW) return;
    if (Pressed(BattleButton::W)) yi.TurnOffW();
    for (const Skill skill : {Skill::Q, Skill::E}) {
        if (!WantsSkill(skill)) continue;
        yi.TurnOffW();
        CountDownSkill::Ins->SetUseSkill(skill);
        return yi.PlaySkill(skill);
    }
}

}  // namespace ember
